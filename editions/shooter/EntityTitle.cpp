/*
 * Turns a shop entity into the text and picture path that screens show, with an empty string for a
 * null entity.
 */
#include "editions/shooter/EntityTitle.h"

#include "action/match/shop/ShopEntity.h"
#include "core/contracts/ILocalization.h"

namespace Qorv {

std::string EntityTitle(const IShopEntity* entity) {
    if (!entity) return {};
    const auto* record = dynamic_cast<const ShopEntity*>(entity);
    // An entity that is not a ShopEntity falls back to its name too.
    const std::string key = record && !record->Title().empty() ? record->Title() : entity->Name();
    return ExtensionMethods::Translate(key);
}

std::string EntityIconPath(const IShopEntity* entity) {
    return entity ? "Textures/ShopItems/" + entity->Icon() : std::string();
}

} // namespace Qorv
