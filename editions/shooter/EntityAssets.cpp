/*
 * Supplies EntitiesContainer with the two functions that turn folders of JSON records into shop
 * and weapon entities. UseShooterEntityAssets hands over the functions themselves, so no folder is
 * read at that point.
 */
#include "editions/shooter/EntityAssets.h"

#include "action/match/shop/ShopEntity.h"
#include "action/weapons/data/WeaponEntity.h"
#include "action/weapons/entities/EntitiesContainer.h"
#include "editions/shooter/DesignerRecords.h"

#include <filesystem>

namespace Qorv {

namespace {

std::vector<std::shared_ptr<IShopEntity>> LoadShopEntities(const std::string& folder) {
    const auto records = LoadDesignerRecords<ShopEntity>(folder, "ShopEntity", [](ShopEntity& entity, const std::string& file) {
        // Runs once the fields are read; a file "guns/rifle.json" passes "rifle" here.
        entity.SetName(std::filesystem::path(file).stem().string());
    });
    // A vector of ShopEntity pointers does not convert to a vector of interface pointers, so the
    // range constructor converts each one.
    return {records.begin(), records.end()};
}

std::vector<std::shared_ptr<IWeaponEntity>> LoadWeaponEntities(const std::string& folder) {
    const auto records = LoadDesignerRecords<WeaponEntity>(folder, "WeaponEntity");
    return {records.begin(), records.end()};
}

} // namespace

void UseShooterEntityAssets() {
    EntitiesContainer::SetShopSource(LoadShopEntities);
    EntitiesContainer::SetWeaponSource(LoadWeaponEntities);
}

} // namespace Qorv
