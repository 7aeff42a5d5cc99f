#pragma once

#include "core/types/EffectTarget.h"
#include "core/bus/ISubscriber.h"

#include <glm/vec3.hpp>

namespace Qorv {

/// The sounds of a scene object by event kind (a weapon's shot, a unit's step, ...).
class ISoundSettings : public virtual ISubscriber {
public:
    ~ISoundSettings() override = default;

    /// Plays the target's sounds at a world position.
    virtual void Play(EffectTarget target, glm::vec3 position) = 0;
    /// Plays the target's sounds at the component's own position.
    virtual void Play(EffectTarget target) = 0;
};

} // namespace Qorv
