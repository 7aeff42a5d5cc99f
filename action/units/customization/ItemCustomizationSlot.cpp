/*
 * Connects a row's two buttons to its customization slot: a click goes through Step, which moves
 * the slot and then refreshes the label.
 */
#include "action/units/customization/ItemCustomizationSlot.h"

#include "action/units/contracts/ICustomizationItem.h"
#include "action/units/contracts/ICustomizationSlot.h"

namespace Qorv {

void ItemCustomizationSlot::Initialize(const MessageParameters& parameters) {
    slot.Reset(ExtensionMethods::Get<ICustomizationSlot*>(parameters, 0));
    UpdateInfo();
    // The listeners hold the row weakly, so a click that outlives the row does nothing. Initialize
    // must run once per row, as each call adds listeners.
    if (auto* next = nextButton.Get())
        next->OnClick().AddListener([self = Engine::Ref<ItemCustomizationSlot>(this)] {
            if (auto* row = self.Get()) row->Step(1);
        });
    if (auto* previous = previousButton.Get())
        previous->OnClick().AddListener([self = Engine::Ref<ItemCustomizationSlot>(this)] {
            if (auto* row = self.Get()) row->Step(-1);
        });
}

void ItemCustomizationSlot::Step(int direction) {
    if (ICustomizationSlot* s = slot.Get()) s->Next(direction);
    UpdateInfo();
}

void ItemCustomizationSlot::UpdateInfo() {
    ICustomizationSlot* s = slot.Get();
    ICustomizationItem* item = s ? s->CurrentItem() : nullptr;
    if (auto* label = currentItem.Get(); label && item) label->SetText(item->Name());
}

} // namespace Qorv
