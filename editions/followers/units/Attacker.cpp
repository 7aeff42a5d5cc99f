#include "editions/followers/units/Attacker.h"

#include "editions/followers/units/Recruiter.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"

namespace Qorv::MABBEX {

Engine::Collider* Attacker::Collider() const { return Owner() ? Owner()->GetComponent<Engine::Collider>() : nullptr; }

} // namespace Qorv::MABBEX
