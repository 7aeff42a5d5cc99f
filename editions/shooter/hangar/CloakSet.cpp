/*
 * Converts between the stored shop ids and the database's entities, looking them up afresh on
 * every read, so the set holds no entity pointers.
 */
#include "editions/shooter/hangar/CloakSet.h"

#include "core/registry/ExtensionsBase.h"
#include "action/weapons/contracts/IEntitiesContainer.h"
#include "editions/shooter/ShooterService.h"

namespace Qorv {

std::vector<ShopEntity*> CloakSet::ElementsSet() const {
    std::vector<ShopEntity*> out;
    auto* database = ShooterService<IEntitiesContainer>(Qorv::StaticType::Entities);
    for (int32_t id : elements)
        if (auto* entity = database ? dynamic_cast<ShopEntity*>(database->GetShopEntityByID(id)) : nullptr)
            out.push_back(entity);
    return out;
}

// Replaces the whole list. Null entries are dropped; order and repeats are kept.
void CloakSet::SetElementsSet(std::vector<ShopEntity*> value) {
    elements.clear();
    for (ShopEntity* entity : value)
        if (entity) elements.push_back(entity->ID());
}

} // namespace Qorv
