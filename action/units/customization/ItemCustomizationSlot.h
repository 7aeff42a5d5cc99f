#pragma once

#include "action/units/contracts/IItemCustomizationSlot.h"
#include "core/types/UIItemType.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/items/UIItem.h"

namespace Qorv {

class ICustomizationSlot;

/// A row of the equipment screen for one customization slot: the name of the item shown, and
/// next and previous buttons that step the slot. The slot is held weakly: a row whose unit is gone
/// does nothing.
///
/// Designer fields after UIBase's: "id", "currentItem" (label), "nextButton", "previousButton".
class ItemCustomizationSlot : public UI::UIItem, public IItemCustomizationSlot {
public:
    /// [ICustomizationSlot]: keeps the slot, shows its item and wires the buttons.
    void Initialize(const MessageParameters& parameters) override;
    /// The label shows the current item's name (nothing without a label or an item).
    void UpdateInfo() override;
    /// Rows are laid out by their list: nothing.
    void Move(int) override {}
    UIItemType ItemType() const override { return UIItemType::ItemCustomizationSlot; }
    ICustomizationSlot* Slot() const { return slot.Get(); }

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, id);
        QORV_FIELD(v, currentItem);
        QORV_FIELD(v, nextButton);
        QORV_FIELD(v, previousButton);
    }

    /// Designer fields.
    Engine::Ref<Engine::UI::Text> currentItem;
    Engine::Ref<Engine::UI::Button> nextButton;
    Engine::Ref<Engine::UI::Button> previousButton;

private:
    void Step(int direction);

    Engine::Ref<ICustomizationSlot> slot;
};

} // namespace Qorv
