#include "action/weapons/highlight/TextureVariant.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Qorv {

void TextureMap::Apply(Engine::Material& material) {
    if (!loaded && !texture.empty()) loaded = Engine::Texture::Load(texture);
    material.SetTexture(name, loaded);
}

void TextureVariant::Apply(Engine::Material& material) {
    for (TextureMap& map : textures) map.Apply(material);
}

} // namespace Qorv
