#pragma once

#include "action/weapons/contracts/IAimer.h"
#include "action/weapons/contracts/IAimingTarget.h"
#include "core/registry/StaticBehaviour.h"
#include "engine/Ref.h"

#include <vector>

namespace Qorv {

/// The aiming targets service (StaticType::AutoAimerContainer): the aim assist's candidates in
/// the order they registered. Targets are held weakly: a destroyed one is left out of Targets.
class AimingTargetsContainer : public StaticBehaviour, public IAimer {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::AutoAimerContainer; }
    bool IsEmpty() const override { return false; }

    /// The live targets in registration order.
    std::vector<IAimingTarget*> Targets() const override;
    /// Appends (a target added twice is listed twice); nullptr and targets that are not engine
    /// objects (which could not be watched) are refused with an error line.
    void AddTarget(IAimingTarget* target) override;
    /// Removes the first entry of the target.
    void RemoveTarget(IAimingTarget* target) override;

private:
    std::vector<Engine::Ref<IAimingTarget>> targets;
};

} // namespace Qorv
