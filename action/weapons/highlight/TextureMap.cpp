/*
 * Loads its picture once and shares it between the materials it is applied to; a failed load is
 * tried again at the next Apply.
 */
#include "action/weapons/highlight/TextureMap.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Qorv {

void TextureMap::Apply(Engine::Material& material) {
    if (!loaded && !texture.empty()) loaded = Engine::Texture::Load(texture);
    material.SetTexture(name, loaded);
}

} // namespace Qorv
