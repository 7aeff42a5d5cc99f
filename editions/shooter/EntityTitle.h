#pragma once

#include <string>

namespace Qorv {

class IShopEntity;

/// The translated title of a shop entity (its designer title, or its name when it has none);
/// empty for none.
std::string EntityTitle(const IShopEntity* entity);
/// The resources path of a shop entity's picture: "Textures/ShopItems/" + its icon name.
std::string EntityIconPath(const IShopEntity* entity);

} // namespace Qorv
