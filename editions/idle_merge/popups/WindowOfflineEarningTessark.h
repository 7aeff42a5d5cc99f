#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/items/IUIItem.h"
#include "ui/pages/Window.h"

#include <string>
#include <vector>

namespace Qorv {

class DataSlots;

/// The income earned while the game was closed (page OfflineEarning), collected once a showing:
/// twice after a rewarded video (the ads button), three times for gems (the gem button), or once
/// by any other way the window closes (its close button, the back key, a change of page).
///
/// The ads choice leaves for the main page as soon as the video starts; the doubled income comes
/// when the video reports it was watched, and a video that was not watched pays nothing then: the
/// income stays stored for the next collection. A video that cannot start, or gems the player
/// does not have, pay nothing and leave the window open. After one choice the buttons do nothing
/// more until the next showing, so a second tap never pays twice.
///
/// Designer fields after Window's: "txtMoneyAmount", "cntADSButton" and "cntGemButton" (where the
/// price views are made), "btnADS", "btnGem", "soundOnExitClick" (12).
class WindowOfflineEarningTessark : public UI::Window {
public:
    Engine::Ref<Engine::UI::Text> txtMoneyAmount;
    Engine::Ref<Engine::SceneObject> cntADSButton;
    Engine::Ref<Engine::UI::Button> btnADS;
    Engine::Ref<Engine::SceneObject> cntGemButton;
    Engine::Ref<Engine::UI::Button> btnGem;
    int soundOnExitClick = 12;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, txtMoneyAmount);
        QORV_FIELD(v, cntADSButton);
        QORV_FIELD(v, btnADS);
        QORV_FIELD(v, cntGemButton);
        QORV_FIELD(v, btnGem);
        QORV_FIELD(v, soundOnExitClick);
    }

    /// "[WindowOfflineEarningTessark] " + the object's name.
    std::string Description() const override;
    /// The base after-show; the income earned since the last collection added to the stored one
    /// and shown; the video and gem price views made again; a new choice allowed.
    void AfterShow(const MessageParameters& parameters) override;
    /// The base after-hide; unless the video was chosen, the income once (OnExitButtonClick).
    void AfterHide(const MessageParameters& parameters) override;
    /// The start-up hide; then, when the router's page is already OfflineEarning, the window
    /// shows: the loading window asks for the page while the base part that holds this window is
    /// still being made, before the window can hear it.
    /// The video offer's button: it takes presses only while the game has an ads service.
    Engine::UI::Button* AdsButton() const { return btnADS.Get(); }
    void Initialize() override;

    /// While shown and nothing was chosen: starts the video; when it started, plays
    /// soundOnExitClick and leaves for the main page (SetPage [Main] through the window). When
    /// it cannot start: the error "Can't get ads bonus: {0}" (the video price's id) and the
    /// missing-video warning.
    void OnAdsButtonClick();
    /// While shown and nothing was chosen: pays the gems and credits the income three times, then
    /// closes at once; when they cannot be paid, the error "Can't get gem bonus: {0}" (the gem
    /// price's id) and nothing is credited. With no income stored no gems are taken (a warning).
    void OnGemButtonClick();
    /// Unless a choice was taken: credits the income once (a scene button may call it too); the
    /// error "Can't get usual bonus" when that fails.
    void OnExitButtonClick();

    /// True once a choice that pays by itself (the video) was taken in this showing.
    bool IsGetReward() const { return isGetReward; }
    /// The player's board, or nullptr.
    Qorv::DataSlots* DataSlots() const { return dataSlots.Get(); }
    /// The video and gem price views while they live.
    UI::IUIItem* ButtonADS() const { return buttonADS.Get(); }
    UI::IUIItem* ButtonGetGem() const { return buttonGetGem.Get(); }

protected:
    /// The ads and gem buttons: the press tween, then their choice.
    void OnCreated() override;
    /// Lets the events queue go when the window goes while it is shown (a scene change).
    void OnDestroyed() override;

private:
    Qorv::DataSlots* Board();

    Engine::Ref<Qorv::DataSlots> dataSlots;
    Engine::Ref<UI::IUIItem> buttonADS;
    Engine::Ref<UI::IUIItem> buttonGetGem;
    std::vector<Engine::Ref<UI::IUIItem>> items;
    bool isGetReward = false;
    // The income was collected, or its video started, in this showing; true until the first
    // showing, so that the start-up hide collects nothing.
    bool collected = true;
};

} // namespace Qorv
