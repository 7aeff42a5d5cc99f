#pragma once

#include "core/types/UIItemType.h"
#include "editions/minor/ItemChoiceToggle.h"

namespace Qorv::KESTRUM {

class DataWeapon;

/// A rifle of the weapon choice window (UIItemType::ItemWeaponShop). Initialize [record, toggle
/// group]: without a DataWeapon nothing happens; otherwise the toggle follows the record's use and
/// the item shows the rifle's name and icon.
class ItemWeaponKestrum : public ItemChoiceToggle {
public:
    void Initialize(const MessageParameters& parameters) override;
    UIItemType ItemType() const override { return UIItemType::ItemWeaponShop; }
    DataWeapon* Record() const { return dataWeapon.Get(); }

protected:
    void OnToogle(bool value) override;

private:
    Engine::Ref<DataWeapon> dataWeapon;
};

} // namespace Qorv::KESTRUM
