#pragma once

#include "core/types/EffectTarget.h"
#include "core/bus/ISubscriber.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {
class SceneObject;
}

namespace Qorv {

/// A per-object table of effects by what happens to the object (destroyed, hit, shot, ...); it
/// also plays on Message::EffectRequest (layout: core/bus/Message.h).
class IEffectSettings : public virtual ISubscriber {
public:
    ~IEffectSettings() override = default;

    /// Plays the effect of the target's row at a world position and rotation; nullptr when the
    /// table has no row for the target or nothing was made.
    virtual Engine::SceneObject* Play(EffectTarget target, glm::vec3 point, glm::quat rotation) = 0;
    /// Gives the target's row another effect id; nothing when the table has no row for it.
    virtual void SetEffect(EffectTarget target, int effectId) = 0;
};

} // namespace Qorv
