#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"

#include <string>

namespace Engine {
class Animator;
}

namespace Qorv {

/// Sets a bool parameter true, waits the seconds, then sets it false: the hit pulse of the older
/// rigs. Start it on the component that owns the pulse; several may run, the first to end clears it.
Engine::Routine BoolPulse(Engine::Ref<Engine::Animator> animator, std::string parameter, float seconds);

} // namespace Qorv
