#pragma once

#include "action/weapons/highlight/TextureMap.h"
#include "engine/Fields.h"

#include <vector>

namespace Engine {
class Material;
} // namespace Engine

namespace Qorv {

/// A set of textures a decal applies to its material in one call. Designer field: "textures".
class TextureVariant {
public:
    std::vector<TextureMap> textures;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, textures); }

    /// Applies every map in order.
    void Apply(Engine::Material& material);
};

} // namespace Qorv
