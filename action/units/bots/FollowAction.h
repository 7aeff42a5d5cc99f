#pragma once

#include "action/units/bots/AIActionBase.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Qorv::BOTS {

/// Follows a scene object; ends when the brain says so (a leader close enough), after time
/// seconds unless infinity, or when the target is gone. A negative time is endless.
class FollowAction : public AIActionBase {
public:
    /// The time an endless follow reads.
    static constexpr float EndlessTime = 10.0f;

    FollowAction(AI* owner, Engine::SceneObject* target, float time);
    AIAction ActionType() const override { return AIAction::Follow; }
    void Process() override;
    std::string ToString() const override;

    Engine::SceneObject* Target() const { return target.Get(); }
    float time;
    bool infinity = false;

private:
    Engine::Ref<Engine::SceneObject> target;
};

} // namespace Qorv::BOTS
