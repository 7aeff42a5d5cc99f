#pragma once

#include "editions/idle_merge/reference/ReferenceSettingsLevelHelper.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <optional>

namespace Qorv {

class DataResource;
class DataSlots;
class DataUnit;
class DataUnits;

/// The quick-buy button of the board screen: it sells the ship of the quick-buy level of the level
/// settings that apply now (ReferenceSettingsLevelHelper), with its picture, level and price, and
/// is interactable exactly while that price can be paid. It redraws when the gold or the player's
/// ships change. A click plays the press tween, then buys: Message::ItemShopBuy [Units, the ship's
/// id, true] to the UI service (the in-game shop puts an open ship into a free slot). With no free
/// slot it buys nothing and shows noSlotsCaptionPanel for timeToShowNoSlotCaption seconds instead;
/// another try meanwhile starts the time again.
///
/// Designer fields after UIBase's: "button", "iconUnit", "level", "price" (texts and picture of the
/// offer), "noSlotsCaptionPanel", "timeToShowNoSlotCaption" (whole seconds, 2).
class ButtonFastBuyUnitTessarks : public UI::UIBase {
public:
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Engine::UI::Image> iconUnit;
    Engine::Ref<Engine::UI::Text> level;
    Engine::Ref<Engine::UI::Text> price;
    Engine::Ref<Engine::SceneObject> noSlotsCaptionPanel;
    int timeToShowNoSlotCaption = 2;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, button);
        QORV_FIELD(v, iconUnit);
        QORV_FIELD(v, level);
        QORV_FIELD(v, price);
        QORV_FIELD(v, noSlotsCaptionPanel);
        QORV_FIELD(v, timeToShowNoSlotCaption);
    }

    /// The player's record of the ship on offer, or nullptr (no level settings, no such ship).
    DataUnit* CurrentFastBuyUnit() const { return currentFastBuyUnit.Get(); }
    /// True while the no-slot caption is shown by its timer.
    bool CaptionShown() const { return captionShown; }

    /// Takes the ship on offer anew and draws it: picture (kept when it is not found), level, price
    /// and whether the button can be pressed.
    void UpdateInfo();
    /// The press tween, then FastBuy.
    void OnFastBuyClick();
    /// Buys the ship on offer, or shows the no-slot caption when the board is full.
    void FastBuy();
    /// Shows the caption for timeToShowNoSlotCaption seconds, from now.
    void ShowNoSlotCaption();

protected:
    /// Binds the button, follows the gold and the ships, draws.
    void OnStarted() override;
    /// A caption cut short by the button's hiding goes with it.
    void OnDisabled() override;

private:
    static Engine::Routine Caption(Engine::Ref<ButtonFastBuyUnitTessarks> self, int seconds);
    ReferenceSettingsLevelHelper& Helper();
    void SetCaptionShown(bool shown);

    Engine::Ref<DataUnits> dataUnits;
    Engine::Connection unitsChanges;
    Engine::Ref<DataResource> dataGold;
    Engine::Connection goldChanges;
    Engine::Ref<Qorv::DataSlots> dataSlots;
    Engine::Ref<DataUnit> currentFastBuyUnit;
    std::optional<ReferenceSettingsLevelHelper> settingsLevelHelper;
    Engine::RoutineHandle caption;
    bool captionShown = false;
    Engine::Connection clicks;
};

} // namespace Qorv
