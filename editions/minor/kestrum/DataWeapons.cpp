/*
 * Finds a designer rifle through the player's records, by use or by chance.
 */
#include "editions/minor/kestrum/DataWeapons.h"

#include "data/reference/ReferenceWeapon.h"
#include "engine/Random.h"

namespace Qorv::KESTRUM {

IWeaponEntity* DataWeapons::Current() const {
    for (const auto& item : Items()) {
        auto* record = dynamic_cast<DataWeapon*>(item.get());
        // The first record in use settles the result, even when its designer rifle is missing and
        // nullptr comes back.
        if (record && record->Used()) return record->Weapon();
    }
    return nullptr;
}

IWeaponEntity* DataWeapons::Random() const {
    const ItemList& list = Items();
    if (list.empty()) return nullptr;
    auto* record = dynamic_cast<DataWeapon*>(list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))].get());
    // Can be nullptr for a filled collection too, when the drawn record has no designer rifle.
    return record ? record->Weapon() : nullptr;
}

} // namespace Qorv::KESTRUM
