#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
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

class DataRandomBonus;
class ReferenceRandomBonus;
class ReferenceRewardUniversal;

/// The offer of a floating random bonus (page RandomBonus, payload [DataRandomBonus]): bought for
/// a video or for its price. A bonus bought for its price, or for a video that was watched,
/// queues the bonus-info page with the bonus's info text; a video not watched shows nothing more.
/// Either way of buying hides the window.
///
/// Designer fields after Window's: "buttonExit", "icon", "adsButton", "priceAdsPlacement",
/// "priceButton", "pricePlacement", "textInfo", "textTitle".
class WindowRandomBonusTessark : public UI::Window {
public:
    Engine::Ref<Engine::UI::Button> buttonExit;
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Button> adsButton;
    Engine::Ref<Engine::SceneObject> priceAdsPlacement;
    Engine::Ref<Engine::UI::Button> priceButton;
    Engine::Ref<Engine::SceneObject> pricePlacement;
    Engine::Ref<Engine::UI::Text> textInfo;
    Engine::Ref<Engine::UI::Text> textTitle;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, buttonExit);
        QORV_FIELD(v, icon);
        QORV_FIELD(v, adsButton);
        QORV_FIELD(v, priceAdsPlacement);
        QORV_FIELD(v, priceButton);
        QORV_FIELD(v, pricePlacement);
        QORV_FIELD(v, textInfo);
        QORV_FIELD(v, textTitle);
    }

    /// "[WindowRandomBonusTessark] " + the object's name.
    std::string Description() const override;
    /// The base after-show; unless the first bool of the payload is true, the record of the
    /// payload; UpdateInfo.
    void AfterShow(const MessageParameters& parameters) override;
    /// The two price views made anew, the icon, the info and the title.
    /// The video offer's button: it takes presses only while the game has an ads service.
    Engine::UI::Button* AdsButton() const { return adsButton.Get(); }
    void UpdateInfo();
    /// While shown: buys for a video (AfterBuy hears whether it was watched); when no video
    /// starts, the error "Can't ads bonus: {0}" and the missing-video warning.
    void OnAdsButtonClick();
    /// While shown: buys for the price; AfterBuy(true) when it was paid.
    void OnPriceButtonClick();
    /// A bought bonus (result true) queues the bonus-info page; the window hides either way.
    void AfterBuy(bool result);

    /// The record offered, or nullptr.
    DataRandomBonus* Record() const { return dataRandomBonus.Get(); }
    /// The reward the last queued bonus-info page shows, or nullptr.
    ReferenceRewardUniversal* BonusInfoReward() const { return bonusInfoReward.get(); }

protected:
    void OnCreated() override;

private:
    Engine::Ref<DataRandomBonus> dataRandomBonus;
    Engine::Ref<ReferenceRandomBonus> referenceRandomBonus;
    std::vector<Engine::Ref<UI::IUIItem>> prices;
    // The queue holds its pages' records weakly: the record of the waiting page lives here.
    std::shared_ptr<ReferenceRewardUniversal> bonusInfoReward;
};

} // namespace Qorv
