#pragma once

#include "engine/Behaviour.h"

namespace Qorv::UI {

/// When created: the animator on the same object keeps its parameters and states while it is
/// disabled (its object hidden), instead of starting over when shown again.
class KeepAnimatorStateOnDisable : public Engine::Behaviour {
protected:
    void OnCreated() override;
};

} // namespace Qorv::UI
