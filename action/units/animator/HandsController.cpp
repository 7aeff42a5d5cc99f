/*
 * Builds the hands from the template when the component starts and keeps a reference; if loading
 * fails, the reference stays empty.
 */
#include "action/units/animator/HandsController.h"

#include "content/ObjectTemplate.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv {

void HandsController::OnStarted() {
    auto found = ObjectTemplate::Load(path);
    if (!found) {
        Engine::Log::Error("[HandsController] " + Owner()->Name() + " hands '" + path + "' are not found!", Owner());
        return;
    }
    hands.Reset(found->Instantiate(*Owner()->GetWorld(), point.Get()));
}

} // namespace Qorv
