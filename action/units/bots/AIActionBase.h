#pragma once

#include "action/units/contracts/AIStatus.h"
#include "engine/Ref.h"

#include <glm/glm.hpp>

#include <string>

namespace Engine {
class SceneObject;
}

namespace Qorv {
class IUnitController;
class Way;
}

namespace Qorv::BOTS {

class AI;

/// One small step of a bot's plan. It is filed under a mood of its brain, queued, run by the
/// brain's ticks (Process) and ends by calling back its brain (End). Actions hold their brain,
/// their targets and ways weakly: a brain gone makes an action do nothing.
class AIActionBase {
public:
    AIActionBase() = default;
    explicit AIActionBase(AI* owner);
    virtual ~AIActionBase() = default;
    AIActionBase(const AIActionBase&) = delete;
    AIActionBase& operator=(const AIActionBase&) = delete;

    virtual AIAction ActionType() const { return AIAction::None; }
    /// Marks the action begun at the engine time now.
    virtual void Begin();
    /// Begins the first time; the kinds then do their step of this tick.
    virtual void Process();
    /// Tells the brain (EndAction), then marks the action ended.
    virtual void End();
    /// The text form, as in log lines.
    virtual std::string ToString() const;

    bool Ended() const { return ended; }
    void SetEnded(bool value) { ended = value; }
    AI* Owner() const { return owner.Get(); }

    /// The key the action is filed under in its behaviour (raised past taken keys when filed).
    int priority = 0;
    bool begun = false;
    /// Engine time, in seconds, when it began.
    float startTime = 0.0f;

protected:
    /// Seconds since it began.
    float Elapsed() const;

    Engine::Ref<AI> owner;

private:
    bool ended = false;
};

/// Stands still for time seconds.
class RestAction : public AIActionBase {
public:
    RestAction(AI* owner, float time) : AIActionBase(owner), time(time) {}
    AIAction ActionType() const override { return AIAction::Rest; }
    void Process() override;
    std::string ToString() const override { return "{Action::Rest}"; }

    float time;
};

/// Walks to a point along the navigation path; ends on arrival within stopDistance.
class MovementAction : public AIActionBase {
public:
    MovementAction(AI* owner, glm::vec3 point, float stopDistance)
        : AIActionBase(owner), point(point), stopDistance(stopDistance) {}
    AIAction ActionType() const override { return AIAction::Movement; }
    /// Begins, and asks for a path to the new point at once.
    void Begin() override;
    void Process() override;
    std::string ToString() const override;

    glm::vec3 point;
    float stopDistance;
};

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

/// Follows a scene object; ends when the brain says so (a leader close enough), after time
/// seconds unless infinity, or when the target is gone. A negative time is endless.
class FollowAction : public AIActionBase {
public:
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

/// Follows another unit's controller, as FollowAction follows an object.
class FollowPController : public AIActionBase {
public:
    FollowPController(AI* owner, IUnitController* target, float time);
    AIAction ActionType() const override { return AIAction::Follow; }
    void Process() override;
    std::string ToString() const override;

    IUnitController* Target() const { return target.Get(); }
    float time;
    bool infinity = false;

private:
    Engine::Ref<IUnitController> target;
};

/// Waits time seconds, then asks the brain to find something to do (Search) until it does.
class SearchAction : public AIActionBase {
public:
    SearchAction(AI* owner, float time, bool enemy) : AIActionBase(owner), time(time), enemy(enemy) {}
    AIAction ActionType() const override { return AIAction::Search; }
    void Process() override;
    std::string ToString() const override { return "{Action::Search}"; }

    float time;
    bool enemy;
};

/// A kind without behaviour of its own: it never ends.
class Attack : public AIActionBase {
public:
    using AIActionBase::AIActionBase;
    AIAction ActionType() const override { return AIAction::Attack; }
    std::string ToString() const override { return "{Action::Attack}"; }
};

/// A kind without behaviour of its own: it never ends.
class Alarm : public AIActionBase {
public:
    using AIActionBase::AIActionBase;
    AIAction ActionType() const override { return AIAction::Alarm; }
    std::string ToString() const override { return "{Action::Alarm}"; }
};

} // namespace Qorv::BOTS
