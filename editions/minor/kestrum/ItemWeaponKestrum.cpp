/*
 * Shows one rifle record as a toggle and writes the player's choice back to it.
 */
#include "editions/minor/kestrum/ItemWeaponKestrum.h"

#include "data/reference/ReferenceWeapon.h"
#include "editions/minor/kestrum/DataWeapon.h"

namespace Qorv::KESTRUM {

void ItemWeaponKestrum::Initialize(const MessageParameters& parameters) {
    DataWeapon* record = ExtensionMethods::Get<DataWeapon*>(parameters, 0);
    // Set before the null check, so an item initialized again without a record lets go of its old
    // one.
    dataWeapon.Reset(record);
    if (!record) return;
    BindToggle(record->Used(), parameters);
    ReferenceWeapon* weapon = record->Weapon();
    if (weapon) ShowRecord(weapon->Name(), weapon->Icon());
}

void ItemWeaponKestrum::OnToogle(bool value) {
    if (DataWeapon* record = dataWeapon.Get()) record->SetUse(value);
}

} // namespace Qorv::KESTRUM
