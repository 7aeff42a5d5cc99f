/*
 * Keeps weak handles to aiming targets in arrival order and gives out plain pointers to those
 * still alive. Dead handles are skipped on reading and swept out when the next target is added.
 */
#include "action/weapons/aiming/AimingTargetsContainer.h"

#include "engine/Log.h"

#include <algorithm>

namespace Qorv {

std::vector<IAimingTarget*> AimingTargetsContainer::Targets() const {
    std::vector<IAimingTarget*> out;
    out.reserve(targets.size());
    for (const auto& target : targets)
        if (IAimingTarget* live = target.Get()) out.push_back(live);
    return out;
}

void AimingTargetsContainer::AddTarget(IAimingTarget* target) {
    Engine::Ref<IAimingTarget> entry(target);
    if (!entry) {
        Engine::Log::Error(Description() + ": an aiming target that is null or not an engine object is refused", this);
        return;
    }
    // Sweeps out targets destroyed without a RemoveTarget; the order of the rest is kept.
    std::erase_if(targets, [](const Engine::Ref<IAimingTarget>& t) { return !t; });
    targets.push_back(entry);
}

void AimingTargetsContainer::RemoveTarget(IAimingTarget* target) {
    // For a null argument this finds the first dead handle, if any; live entries stay.
    const auto found = std::find_if(targets.begin(), targets.end(),
                                    [target](const Engine::Ref<IAimingTarget>& t) { return t.Get() == target; });
    if (found != targets.end()) targets.erase(found);
}

} // namespace Qorv
