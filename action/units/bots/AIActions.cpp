/*
 * Runs the steps of a bot's plan, each advanced by one Process call per tick. The first Process
 * goes through the virtual Begin, which stamps the start time, and later calls only test whether
 * the step is done. A finished step calls End, which sets the ended flag and hands the action to
 * the brain's EndAction. A patrol does no walking itself: it files movements, rests and usually
 * the next patrol back into the brain. Brain, targets and ways are looked up again on each use,
 * since they may be gone by then.
 */
#include "action/units/bots/AIActions.h"

#include "action/units/Way.h"
#include "action/units/Waypoint.h"
#include "action/units/bots/AI.h"
#include "action/units/bots/ActionsFactory.h"
#include "action/units/contracts/IUnitController.h"
#include "core/bus/MessageParameter.h"
#include "core/bus/MessageParameters.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

#include <utility>

namespace Qorv::BOTS {

namespace {

// A negative follow time means endless; the time then reads 10.
constexpr float EndlessFollowTime = 10.0f;

} // namespace

AIActionBase::AIActionBase(AI* owner) : owner(owner) {}

void AIActionBase::Begin() {
    begun = true;
    startTime = static_cast<float>(Engine::Time::Now());
}

// Begin is virtual, so a kind's own start work runs here. Overrides call this first because
// Elapsed needs startTime, which is 0 until then.
void AIActionBase::Process() {
    if (!begun) Begin();
}

void AIActionBase::End() {
    // Marked first: the brain may drop its last hold on this action.
    ended = true;
    // Nothing of this action is touched after EndAction, which may have released it. With the
    // brain gone, only the flag is set.
    if (AI* brain = owner.Get()) brain->EndAction(this);
}

std::string AIActionBase::ToString() const { return "{Action::None}"; }

float AIActionBase::Elapsed() const { return static_cast<float>(Engine::Time::Now()) - startTime; }

void RestAction::Process() {
    AIActionBase::Process();
    // A time of 0 ends the rest on its first tick.
    if (Elapsed() >= time) End();
}

void MovementAction::Begin() {
    AIActionBase::Begin();
    // Runs before the first MoveToPoint, because Process begins the action ahead of asking for the
    // move.
    if (AI* brain = owner.Get()) brain->ResetPathTimer();
}

void MovementAction::Process() {
    AIActionBase::Process();
    AI* brain = owner.Get();
    if (brain && brain->MoveToPoint(point, stopDistance)) End();
}

std::string MovementAction::ToString() const {
    return "{Action::Movement; Point::" + ParameterDetail::ValueText(point) +
           "; Distance::" + ParameterDetail::NumberText(stopDistance) + "}";
}

PatrolAction::PatrolAction(AI* owner, Way* way, int startIndex, bool reverse)
    : AIActionBase(owner), startIndex(startIndex), reverse(reverse), way(way) {}

// The whole patrol is expanded in this one call. Its fields are read after End, so the caller must
// hold its own shared_ptr to the action until Begin returns.
void PatrolAction::Begin() {
    AIActionBase::Begin();
    // Leaves the queue and frees its key first, so the waypoints are walked in file order.
    End();
    AI* brain = owner.Get();
    Way* walked = way.Get();
    if (!brain || !walked) return;
    const auto& points = walked->Waypoints();
    const int count = static_cast<int>(points.size());
    const auto file = [brain](std::shared_ptr<AIActionBase> action) { brain->AddAction(AIStatus::Calmness, std::move(action)); };
    // Files one movement for the waypoint and, when the draw gives 1, a rest after it. It captures
    // locals by reference, so it must not outlive this call.
    const auto visit = [&](int i) {
        Waypoint* waypoint = points[static_cast<size_t>(i)].Get();
        if (!waypoint) return; // a waypoint destroyed since the way was read
        file(ActionsFactory::CreateAction({AIAction::Movement, waypoint->Position(), StopDistance, brain}));
        if (Engine::Random::Range(0, 2) == 1) file(ActionsFactory::CreateAction({AIAction::Rest, RestTime, brain}));
    };
    // A reverse pass stops at waypoint 1: waypoint 0 is where the next forward pass starts.
    if (!reverse)
        for (int i = std::max(startIndex, 0); i < count; ++i) visit(i);
    else
        for (int i = std::min(startIndex, count - 1); i > 0; --i) visit(i);
    // The next pass is filed after the visits, so at equal priority it runs once they are done.
    // Modes not named here file nothing more, and the patrol stops after this pass.
    switch (walked->Mode()) {
    case PatrolMode::Cycle:
        // The next pass starts at 0 whatever this one started at: with 5 waypoints and a start of
        // 3, the bot walks 3, 4, then 0 to 4.
        file(ActionsFactory::CreateAction({AIAction::Patrol, walked, brain, 0, reverse}));
        break;
    case PatrolMode::PingPong:
        // With 5 waypoints, a forward pass 0 to 4 is followed by a reverse one from index 4 that
        // visits 4, 3, 2, 1, then by a forward one from 0.
        if (!reverse) file(ActionsFactory::CreateAction({AIAction::Patrol, walked, brain, count - 1, true}));
        else file(ActionsFactory::CreateAction({AIAction::Patrol, walked, brain, 0, false}));
        break;
    default:
        break;
    }
}

std::string PatrolAction::ToString() const {
    Way* walked = way.Get();
    return "{Action::Patrol; Way::" + (walked ? walked->ToString() : std::string("null")) +
           "; Start Index::" + std::to_string(startIndex) + "}";
}

// Both initialisers read the argument, not the member: -1 gives a time of 10 with infinity set,
// while 3 gives 3 without it.
FollowAction::FollowAction(AI* owner, Engine::SceneObject* target, float time)
    : AIActionBase(owner), time(time < 0.0f ? EndlessFollowTime : time), infinity(time < 0.0f), target(target) {}

// Follow is asked before the clock is checked, so the brain still gets its move on the tick when
// the time runs out.
void FollowAction::Process() {
    AIActionBase::Process();
    AI* brain = owner.Get();
    Engine::SceneObject* followed = target.Get();
    // A target destroyed meanwhile leaves nothing to follow.
    if (!brain || !followed || brain->Follow(followed->Position()) || (!infinity && Elapsed() >= time)) End();
}

std::string FollowAction::ToString() const {
    Engine::SceneObject* followed = target.Get();
    return "{Action::Follow; Target::" + (followed ? followed->Name() : std::string("null")) + "}";
}

FollowPController::FollowPController(AI* owner, IUnitController* target, float time)
    : AIActionBase(owner), time(time < 0.0f ? EndlessFollowTime : time), infinity(time < 0.0f), target(target) {}

void FollowPController::Process() {
    AIActionBase::Process();
    AI* brain = owner.Get();
    IUnitController* followed = target.Get();
    // A controller without a Transform ends the action just as a destroyed one does.
    Engine::SceneObject* unit = followed ? followed->Transform() : nullptr;
    if (!brain || !unit || brain->Follow(unit->Position()) || (!infinity && Elapsed() >= time)) End();
}

std::string FollowPController::ToString() const {
    IUnitController* followed = target.Get();
    return "{Action::Follow; Target::" + (followed ? followed->Name() : std::string("null")) + "}";
}

void SearchAction::Process() {
    AIActionBase::Process();
    AI* brain = owner.Get();
    if (!brain) return;
    // Search is not called until the time has passed, then once per tick until it returns true.
    if (Elapsed() >= time && brain->Search(enemy)) End();
}

} // namespace Qorv::BOTS
