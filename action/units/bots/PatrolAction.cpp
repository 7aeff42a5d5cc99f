/*
 * Expands one pass over a way into separate actions in the brain's Calmness queue. Begin does all
 * the work: it ends the patrol, files the waypoint visits, and last files the next pass, which
 * expands in the same manner when its turn comes. Just one pass is laid out at a time, so changes
 * to the way show up on the next one.
 */
#include "action/units/bots/PatrolAction.h"

#include "action/units/Way.h"
#include "action/units/Waypoint.h"
#include "action/units/bots/AI.h"
#include "action/units/bots/ActionsFactory.h"
#include "engine/Random.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Qorv::BOTS {

PatrolAction::PatrolAction(AI* owner, Way* way, int startIndex, bool reverse)
    : AIActionBase(owner), startIndex(startIndex), reverse(reverse), way(way) {}

void PatrolAction::Begin() {
    AIActionBase::Begin();
    // Leaves the queue and frees its key first, so the waypoints are walked in file order.
    End();
    AI* brain = owner.Get();
    Way* walked = way.Get();
    if (!brain || !walked) return;
    const auto& points = walked->Waypoints();
    // Signed, so an empty way gives count - 1 = -1 and the reverse loop visits nothing.
    const int count = static_cast<int>(points.size());
    const auto file = [brain](std::shared_ptr<AIActionBase> action) { brain->AddAction(AIStatus::Calmness, std::move(action)); };
    const auto visit = [&](int i) {
        Waypoint* waypoint = points[static_cast<size_t>(i)].Get();
        if (!waypoint) return; // a waypoint destroyed since the way was read
        // The position is copied now; a waypoint that moves later is walked to at its old place
        // until the next pass.
        file(ActionsFactory::CreateAction({AIAction::Movement, waypoint->Position(), StopDistance, brain}));
        if (Engine::Random::Range(0, 2) == 1) file(ActionsFactory::CreateAction({AIAction::Rest, RestTime, brain}));
    };
    // A reverse pass stops at waypoint 1: waypoint 0 is where the next forward pass starts.
    if (!reverse)
        for (int i = std::max(startIndex, 0); i < count; ++i) visit(i);
    else
        for (int i = std::min(startIndex, count - 1); i > 0; --i) visit(i);
    switch (walked->Mode()) {
    case PatrolMode::Cycle:
        file(ActionsFactory::CreateAction({AIAction::Patrol, walked, brain, 0, reverse}));
        break;
    case PatrolMode::PingPong:
        // With three waypoints the forward pass visits 0, 1, 2, the reverse pass starts at 2 and
        // visits 2, 1, and the next forward pass starts at 0.
        if (!reverse) file(ActionsFactory::CreateAction({AIAction::Patrol, walked, brain, count - 1, true}));
        else file(ActionsFactory::CreateAction({AIAction::Patrol, walked, brain, 0, false}));
        break;
    // Other modes file no further pass, so the patrol stops after this one.
    default:
        break;
    }
}

std::string PatrolAction::ToString() const {
    Way* walked = way.Get();
    return "{Action::Patrol; Way::" + (walked ? walked->ToString() : std::string("null")) +
           "; Start Index::" + std::to_string(startIndex) + "}";
}

} // namespace Qorv::BOTS
