/*
 * Holds the alternatives for one body slot and switches between them. Next, Randomize and Load
 * only choose an index; Set does the work of hiding the old item, wrapping the index, showing the
 * new one and, for the own unit, saving the choice. Items have to be added first, as Set on an
 * empty slot just logs an error.
 */
#include "action/units/customization/CustomizationSlot.h"

#include "action/units/contracts/ICustomizationItem.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "data/profile/IProfile.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace Qorv {

CustomizationSlot::CustomizationSlot(CustomizeType parameter, bool isMine)
    : name(ToString(parameter)), parameter(parameter), isMine(isMine) {}

ICustomizationItem* CustomizationSlot::CurrentItem() const {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<size_t>(currentIndex)].get();
}

std::vector<ICustomizationItem*> CustomizationSlot::Items() const {
    std::vector<ICustomizationItem*> out;
    for (const auto& item : items) out.push_back(item.get());
    return out;
}

void CustomizationSlot::Add(std::unique_ptr<ICustomizationItem> item, bool current) {
    if (!item) return;
    items.push_back(std::move(item));
    // Only the index moves; the item is neither shown nor hidden here, so it must arrive in the
    // right state.
    if (current) currentIndex = static_cast<int>(items.size()) - 1;
}

void CustomizationSlot::Next(int direction) { Set(currentIndex + direction); }

void CustomizationSlot::Randomize() { Set(Engine::Random::Range(0, static_cast<int>(items.size()))); }

void CustomizationSlot::Load() {
    if (auto* profile = ExtensionsBase::Instance<IProfile>(Qorv::StaticType::Profile))
        Set(profile->GetItemIdInSlot(parameter));
}

void CustomizationSlot::Set(int index) {
    const int count = static_cast<int>(items.size());
    if (count == 0) {
        Engine::Log::Error(ExtensionMethods::Format("Items count with parameter {0} is 0!", parameter));
        return;
    }
    // An unchanged index ends here, with nothing shown, logged or saved.
    if (index == currentIndex) return;
    // Hiding comes before showing because both can be the same item: with a single one, Next(1)
    // asks for 1, wraps to 0, and the other order would leave it hidden.
    if (ICustomizationItem* current = CurrentItem()) current->Activate(false);
    // Wraps to the opposite end, not by remainder: with 4 items, 4 or 6 gives 0, and -1 or -3
    // gives 3.
    if (index > count - 1) index = 0;
    if (index < 0) index = count - 1;
    currentIndex = index;
    items[static_cast<size_t>(index)]->Activate(true);
    Engine::Log::Info(ExtensionMethods::Format("{0} set item {1}", parameter, index));
    // Other units' looks stay out of the local profile. What is saved is the wrapped index.
    if (!isMine) return;
    if (auto* profile = ExtensionsBase::Instance<IProfile>(Qorv::StaticType::Profile))
        profile->SetItemIdToSlot(parameter, index);
}

} // namespace Qorv
