/*
 * Flags the owner once, at creation; nothing here clears the flag again.
 */
#include "core/components/DontDestroyScript.h"

#include "engine/SceneObject.h"

namespace Qorv {

void DontDestroyScript::OnCreated() { Owner()->SetSurvivesSceneLoad(true); }

} // namespace Qorv
