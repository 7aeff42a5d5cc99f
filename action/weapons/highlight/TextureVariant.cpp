/*
 * Runs one material through its maps, so a later map with the same property name replaces an
 * earlier one.
 */
#include "action/weapons/highlight/TextureVariant.h"

#include "engine/render/Material.h"

namespace Qorv {

void TextureVariant::Apply(Engine::Material& material) {
    for (TextureMap& map : textures) map.Apply(material);
}

} // namespace Qorv
