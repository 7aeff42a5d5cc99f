/*
 * Keeps two parallel lists, the unit's slots and the rows that show them, and rebuilds both on
 * ItemsInited. The random button walks them by index, so the two must stay in the same order.
 */
#include "editions/shooter/hangar/WindowEquipment.h"

#include "action/units/contracts/ICustomizationSlot.h"
#include "action/units/contracts/IItemCustomizationSlot.h"
#include "core/registry/ExtensionsBase.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "ui/items/IUIItem.h"

namespace Qorv::UI {

void WindowEquipment::Initialize() {
    Window::Initialize();
    if (Engine::UI::Button* button = randomButton.Get()) {
        Engine::Ref<WindowEquipment> self(this);
        // A repeated Initialize drops the earlier listener first; otherwise one click would
        // randomize several times.
        if (randomToken) button->OnClick().RemoveListener(randomToken);
        randomToken = button->OnClick().AddListener([self] {
            if (WindowEquipment* window = self.Get()) window->OnRandomClick();
        });
    }
    if (SkinSelector* selector = skinSelector.Get()) {
        ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, selector);
        Engine::Log::Info("Add Skin Selector", this);
    }
}

void WindowEquipment::OnDestroyed() {
    if (Engine::UI::Button* button = randomButton.Get()) button->OnClick().RemoveListener(randomToken);
    Window::OnDestroyed();
}

void WindowEquipment::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    Window::Reaction(message, parameters);
    // Without content there is no parent for the rows, so the old lists stay as they are.
    if (message != Qorv::Message::ItemsInited || !content.Get()) return;
    slots.clear();
    items.Clear();
    for (ICustomizationSlot* slot : ExtensionMethods::Get<std::vector<ICustomizationSlot*>>(parameters, 0)) {
        slots.emplace_back(slot);
        // The slot interface is cast across to its engine object, the form in which the row
        // receives it.
        items.Create(UIItemType::ItemCustomizationSlot, content.Get(),
                     MessageParameters(dynamic_cast<Engine::Object*>(slot)));
    }
}

void WindowEquipment::OnRandomClick() {
    const std::vector<IUIItem*> rows = items.Items();
    for (size_t i = 0; i < slots.size(); ++i) {
        ICustomizationSlot* slot = slots[i].Get();
        // A vanished slot is skipped but still uses up its index: if slot 1 of three is gone, slot
        // 2 still updates row 2.
        if (!slot) continue;
        slot->Randomize();
        if (auto* row = i < rows.size() ? dynamic_cast<IItemCustomizationSlot*>(rows[i]) : nullptr) row->UpdateInfo();
    }
}

} // namespace Qorv::UI
