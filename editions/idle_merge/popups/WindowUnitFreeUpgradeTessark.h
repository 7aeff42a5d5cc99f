#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/items/IUIItem.h"
#include "ui/pages/Window.h"

#include <string>
#include <vector>

namespace Qorv {

class DataSlot;
class DataUnit;

/// The offer to upgrade a ship just bought (page UnitFreeUpgrade, parameters [DataSlot]) to the
/// kind of its level-up, for a video or for gems. The ship and its upgrade are shown side by side
/// (pictures: the icon path followed by _slot_hr).
///
/// Bought for gems, the slot holds the upgraded ship at once and the page UnitFreeUpgradeWow
/// [the ship now in the slot] is asked for. Bought for a video, the upgraded ship comes when the
/// video reports it was watched, and only then is that page asked for; a video not watched
/// upgrades nothing and asks for nothing. When the window hides while the slot holds a ship, the
/// video offer's cooldown starts again for that ship kind.
///
/// Designer fields after Window's: "newUnitIcon", "newUnitName", "oldUnitIcon", "oldUnitName",
/// "adsButton", "priceAdsPlacement", "priceButton", "pricePlacement".
class WindowUnitFreeUpgradeTessark : public UI::Window {
public:
    Engine::Ref<Engine::UI::Image> newUnitIcon;
    Engine::Ref<Engine::UI::Text> newUnitName;
    Engine::Ref<Engine::UI::Image> oldUnitIcon;
    Engine::Ref<Engine::UI::Text> oldUnitName;
    Engine::Ref<Engine::UI::Button> adsButton;
    Engine::Ref<Engine::SceneObject> priceAdsPlacement;
    Engine::Ref<Engine::UI::Button> priceButton;
    Engine::Ref<Engine::SceneObject> pricePlacement;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, newUnitIcon);
        QORV_FIELD(v, newUnitName);
        QORV_FIELD(v, oldUnitIcon);
        QORV_FIELD(v, oldUnitName);
        QORV_FIELD(v, adsButton);
        QORV_FIELD(v, priceAdsPlacement);
        QORV_FIELD(v, priceButton);
        QORV_FIELD(v, pricePlacement);
    }

    /// "[WindowUnitFreeUpgradeTessark] " + the object's name.
    std::string Description() const override;
    /// The base after-show; the first DataSlot of the parameters taken and its ship drawn with
    /// its upgrade and the two price views.
    void AfterShow(const MessageParameters& parameters) override;
    /// The base after-hide; a video still awaited no longer opens the upgraded-ship page; the
    /// video offer's cooldown starts again (see the class).
    /// The video offer's button: it takes presses only while the game has an ads service.
    Engine::UI::Button* AdsButton() const { return adsButton.Get(); }
    void AfterHide(const MessageParameters& parameters) override;

    /// While shown: the video upgrade; when no video starts, the error "Can't ads level up: {0}"
    /// (the ship kind's id) and the missing-video warning.
    void OnAdsButtonClick();
    /// While shown: the gem upgrade; when it cannot be paid, the error "Can't buy level up: {0}"
    /// (the ship kind's id).
    void OnPriceButtonClick();

    /// The slot offered, or nullptr.
    Qorv::DataSlot* DataSlot() const { return dataSlot.Get(); }
    /// The price views while they live.
    const std::vector<Engine::Ref<UI::IUIItem>>& Prices() const { return prices; }
    /// True while a started video's upgrade is awaited.
    bool AwaitingVideo() const { return slotChanges.Connected(); }

protected:
    /// The ads and price buttons: the press tween, then the upgrade.
    void OnCreated() override;

private:
    // The player's record of the ship kind in the slot, or nullptr.
    DataUnit* Unit() const;
    // The upgraded ship the slot holds now, shown by the upgraded-ship page.
    void RequestUpgradedPage();
    // Follows the slot until it holds upgradedId.
    void AwaitUpgrade(const std::string& upgradedId);
    void StopAwaiting();

    Engine::Ref<Qorv::DataSlot> dataSlot;
    std::vector<Engine::Ref<UI::IUIItem>> prices;
    // Made while a video is awaited.
    Engine::Connection slotChanges;
    std::string awaitedUnitId;
};

} // namespace Qorv
