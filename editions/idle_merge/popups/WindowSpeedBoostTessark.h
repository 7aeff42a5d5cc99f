#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/items/IUIItem.h"
#include "ui/pages/Window.h"

#include <memory>
#include <string>
#include <vector>

namespace Qorv {

class DataTimeBonus;
class ReferenceRewardUniversal;

/// The offer of the timed speed boost bonusId (its page is designer data): bought for a video or
/// for its price. While shown it follows the boost's record and ticks its time left once a
/// second. A boost bought (for the price at once, for a video when the video was watched) queues
/// one bonus-info page with the time left; a second buy replaces the page still waiting.
///
/// Designer fields after Window's: "timeProgress" (a filled image), "bonusId"
/// ("timeBonuses.speed"), "adsButton", "priceAdsPlacement", "priceButton", "pricePlacement",
/// "textTimer".
class WindowSpeedBoostTessark : public UI::Window {
public:
    Engine::Ref<Engine::UI::Image> timeProgress;
    std::string bonusId = "timeBonuses.speed";
    Engine::Ref<Engine::UI::Button> adsButton;
    Engine::Ref<Engine::SceneObject> priceAdsPlacement;
    Engine::Ref<Engine::UI::Button> priceButton;
    Engine::Ref<Engine::SceneObject> pricePlacement;
    Engine::Ref<Engine::UI::Text> textTimer;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, timeProgress);
        QORV_FIELD(v, bonusId);
        QORV_FIELD(v, adsButton);
        QORV_FIELD(v, priceAdsPlacement);
        QORV_FIELD(v, priceButton);
        QORV_FIELD(v, pricePlacement);
        QORV_FIELD(v, textTimer);
    }

    /// "[WindowSpeedBoostTessark] " + the object's name.
    std::string Description() const override;
    /// The base after-show; follows the boost's record; UpdateInfo; the once-a-second tick.
    void AfterShow(const MessageParameters& parameters) override;
    /// The base after-hide; stops following the record and ticking.
    void AfterHide(const MessageParameters& parameters) override;

    /// The time left (a clock text, never below 0) and its share of the longest boost.
    /// The video offer's button: it takes presses only while the game has an ads service.
    Engine::UI::Button* AdsButton() const { return adsButton.Get(); }
    void UpdateInfo();
    /// While shown: buys the boost for a video (AfterBuy hears the outcome); when no video
    /// starts, the error "Can't ads bonus: {0}" (bonusId) and the missing-video warning.
    void OnAdsButtonClick();
    /// While shown: buys the boost for its price; AfterBuy(true) when it was paid.
    void OnPriceButtonClick();
    /// A bought boost (result true): the bonus-info page still queued goes, and a new one is
    /// queued (not sent at once) with a reward of the boost whose right text is the time left.
    void AfterBuy(bool result);

    /// The boost's record, or nullptr.
    DataTimeBonus* Record();
    /// True while the tick runs.
    bool Ticking() const { return timerRoutine.IsRunning(); }
    /// The reward the last queued bonus-info page shows, or nullptr.
    ReferenceRewardUniversal* BonusInfoReward() const { return bonusInfoReward.get(); }

protected:
    /// The buttons (press tween, then the buy) and the two price views.
    void OnCreated() override;

private:
    static Engine::Routine Tick(Engine::Ref<WindowSpeedBoostTessark> self);
    // The price views of the record's video and price, made once the record is there.
    void CreatePriceViews();
    void Listen();
    void Forget();

    Engine::Ref<DataTimeBonus> dataTimeBonus;
    Engine::RoutineHandle timerRoutine;
    Engine::Connection recordChanges;
    std::vector<Engine::Ref<UI::IUIItem>> items;
    bool priceViewsMade = false;
    // The queue holds its pages' records weakly: the record of the waiting page lives here.
    std::shared_ptr<ReferenceRewardUniversal> bonusInfoReward;
};

} // namespace Qorv
