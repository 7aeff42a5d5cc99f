#pragma once

#include "content/spawns/SceneObjectsLoader.h"
#include "engine/SceneObject.h"

#include <string>

namespace Qorv {

/// A scene-object loader for pick-up bonuses. Their rotation, trigger and pick-up behaviour belong
/// to the action editions; this loader only reports each bonus it prepares.
class BonusesLoader : public SceneObjectsLoader {
public:
    void PrepareModelToSpawn(Engine::SceneObject* model) override;

protected:
    std::string ClassName() const override { return "BonusesLoader"; }
};

} // namespace Qorv
