#pragma once

namespace Qorv {

/// Plugs the shooter's entity assets into the entity database (EntitiesContainer): shop entities
/// (ShopEntity) and weapon entities (WeaponEntity), one JSON record a file in the database's
/// folders, in the order of the file names. A shop entity without a name is named after its file.
void UseShooterEntityAssets();

} // namespace Qorv
