#pragma once

#include "core/registry/IStatic.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Qorv {

class ObjectTemplate;

/// The weapon pick-ups loader (StaticType::WeaponsLoader).
class IWeaponsLoader : public virtual IStatic {
public:
    ~IWeaponsLoader() override = default;

    /// Makes a weapon model a pick-up.
    virtual void PrepareModelToSpawn(Engine::SceneObject* model) = 0;
    /// The first weapon template whose object has that name, or nullptr.
    virtual const ObjectTemplate* GetWeaponByName(const std::string& name) const = 0;
};

} // namespace Qorv
