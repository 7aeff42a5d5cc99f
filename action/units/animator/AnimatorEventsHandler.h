#pragma once

#include "engine/animation/StateMachineBehaviour.h"

namespace Qorv {

/// A state behaviour designers put on animator states as a hook: it adds nothing to a state's
/// enter or exit. Controller files name it "AnimatorEventsHandler".
class AnimatorEventsHandler : public Engine::StateMachineBehaviour {};

} // namespace Qorv
