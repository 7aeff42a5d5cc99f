#pragma once

#include "engine/Fields.h"

#include <memory>
#include <string>

namespace Engine {
class Material;
class Texture;
} // namespace Engine

namespace Qorv {

/// One texture of a set: the material property "name" gets the picture at "texture" (a resources
/// path, loaded at the first Apply). Designer fields: "name", "texture".
class TextureMap {
public:
    std::string name;
    std::string texture;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, name);
        QORV_FIELD(v, texture);
    }

    /// Sets the material's texture property; a picture that does not load clears it (logged).
    void Apply(Engine::Material& material);

private:
    std::shared_ptr<Engine::Texture> loaded;
};

} // namespace Qorv
