/*
 * Runs the base preparation, then logs the bonus by name; a null model still reaches the base but
 * is not logged.
 */
#include "content/spawns/BonusesLoader.h"

#include "engine/Log.h"

namespace Qorv {

void BonusesLoader::PrepareModelToSpawn(Engine::SceneObject* model) {
    SceneObjectsLoader::PrepareModelToSpawn(model);
    if (!model) return;
    Engine::Log::Info("Prepare Bonus to pick up! " + model->Name(), model);
}

} // namespace Qorv
