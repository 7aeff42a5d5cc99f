#pragma once

#include "action/units/bots/AIActionBase.h"
#include "engine/Ref.h"

#include <string>

namespace Qorv {
class Way;
}

namespace Qorv::BOTS {

/// One pass over a way: when it begins it ends at once and files a movement (and, one time in
/// two, a rest of 5 s) per waypoint, then the next pass as the way's mode says.
class PatrolAction : public AIActionBase {
public:
    /// Stop distance of the movements to the waypoints.
    static constexpr float StopDistance = 0.25f;
    /// Seconds of a rest at a waypoint.
    static constexpr float RestTime = 5.0f;

    PatrolAction(AI* owner, Way* way, int startIndex, bool reverse);
    AIAction ActionType() const override { return AIAction::Patrol; }
    void Begin() override;
    void Process() override { AIActionBase::Process(); }
    std::string ToString() const override;

    Way* GetWay() const { return way.Get(); }
    int startIndex;
    bool reverse;

private:
    Engine::Ref<Way> way;
};

} // namespace Qorv::BOTS
