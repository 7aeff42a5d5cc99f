/*
 * A follow action aimed at a unit's controller rather than a scene object, reporting the same
 * Follow kind.
 */
#pragma once

#include "action/units/bots/AIActionBase.h"
#include "engine/Ref.h"

#include <string>

namespace Qorv {
class IUnitController;
}

namespace Qorv::BOTS {

/// Follows another unit's controller, as FollowAction follows an object.
class FollowPController : public AIActionBase {
public:
    FollowPController(AI* owner, IUnitController* target, float time);
    AIAction ActionType() const override { return AIAction::Follow; }
    void Process() override;
    std::string ToString() const override;

    IUnitController* Target() const { return target.Get(); }
    float time;
    // While set, Process skips the time test, so the value in time has no effect.
    bool infinity = false;

private:
    Engine::Ref<IUnitController> target;
};

} // namespace Qorv::BOTS
