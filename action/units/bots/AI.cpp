/*
 * Runs a bot as a small decision loop that steers a unit controller. AddAction files actions by
 * status, OnFrame queues the current behaviour's priority action and steps it on later ticks, and
 * EndAction takes a finished one out again. Running actions can call MoveToPoint or Follow, which
 * turn a target into a stick axis and share one path buffer. OnStarted has to find a controller
 * and a speed setting before the loop does anything, and SetOwner switches between the neutral and
 * the led state.
 */
#include "action/units/bots/AI.h"

#include "action/units/bots/ActionsFactory.h"
#include "action/units/contracts/INavigation.h"
#include "action/units/contracts/ISettingsContainer.h"
#include "action/units/contracts/IUnitController.h"
#include "action/units/controllers/PController.h"
#include "action/weapons/damage/ColliderInfo.h"
#include "action/weapons/contracts/IBand.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/registry/ExtensionsBase.h"
#include "action/units/contracts/IAIDispacther.h"
#include "core/bus/ButtonMessage.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/cameras/Ray.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace Qorv::BOTS {

namespace {

// The path is asked from this far above the unit's position, so the query starts on the mesh.
constexpr float QueryRaise = 0.1f;
// A neutral bot walks at this share of the speed setting's minimum.
constexpr float NeutralSpeedShare = 0.25f;
// Squared distances of a follower's collider band: off beyond 20 m up to 40 m, on within 20 m.
constexpr float ColliderOnSqr = 400.0f;
constexpr float ColliderOffSqr = 1600.0f;
// A leader ends its follow inside the attack distance squared times this.
constexpr float LeaderArrivalFactor = 1.2f;
// The search after a follow starts after this many seconds.
constexpr float SearchAfterFollow = 0.01f;
// The navigation agent a brain makes for its unit.
constexpr float AgentAngularSpeed = 1000.0f;
constexpr float AgentAcceleration = 30.0f;

// x and z of a vector, normalised; zero stays zero.
glm::vec2 FlatDirection(glm::vec3 v) {
    const glm::vec2 flat(v.x, v.z);
    const float length = glm::length(flat);
    return length > 0.0f ? flat / length : glm::vec2(0.0f);
}

} // namespace

// OnStarted is named with its class because a virtual call in a constructor does not reach a
// derived override anyway. Nobody can have subscribed yet, so the two button messages it sends are
// heard only when OnStarted is called again later.
AI::AI(Engine::SceneObject* unitObject) : unitObject(unitObject) {
    AI::OnStarted();
    if (ExtensionsBase::Exists(StaticType::AIDispatcher))
        aIDispacther.Reset(ExtensionsBase::Instance<IAIDispacther>(StaticType::AIDispatcher));
}

std::string AI::Name() const {
    Engine::SceneObject* unit = unitObject.Get();
    return unit ? unit->Name() : std::string();
}

void AI::AddSubscriber(ISubscriber* subscriber) {
    if (!subscriber) {
        Engine::Log::Error("Subscriber is null! " + Description());
        return;
    }
    SubscriberSender::AddSubscriber(subscriber);
}

void AI::OnStarted() {
    navigation.Reset(ExtensionsBase::Exists(StaticType::Navigation)
                         ? ExtensionsBase::Instance<INavigation>(StaticType::Navigation)
                         : nullptr);
    Engine::SceneObject* unit = unitObject.Get();
    transform.Reset(unit);
    if (!unit) return;
    colliderInfo.Reset(unit->GetComponent<Qorv::ColliderInfo>());
    collider.Reset(unit->GetComponent<Engine::Collider>());
    Qorv::ColliderInfo* info = colliderInfo.Get();
    // A record that has not run its Init yet, or none (the loaders' bots): the unit's own parts.
    IUnitController* controller = info ? info->PController() : nullptr;
    if (!controller) controller = unit->GetComponent<IUnitController>();
    pController.Reset(controller);
    ISettingsContainer* container = info ? info->SettingsContainer() : nullptr;
    if (!container && controller) container = controller->SettingsContainer();
    settingsContainer.Reset(container);
    speed = container ? container->GetSetting(SettingName::Speed) : nullptr;
    // Once the parts are found, the idle report is armed again, so losing them later is logged
    // anew.
    if (pController.Get() && speed) idleReported = false;
    ApplySpeed();
    ResetPathTimer();
    Event(Message::Button, ButtonMessage{ButtonKey::Tab, ButtonMode::Down}.Parameters());
    Event(Message::Button, ButtonMessage{ButtonKey::Walk, ButtonMode::Down}.Parameters());
}

// Reads neutral at the moment of the call, so the flag has to be set first, as SetOwner does. With
// a minimum of 2, a neutral bot gets 0.5 and a led one 2.
void AI::ApplySpeed() {
    if (!speed) return;
    speed->current = neutral ? speed->min * NeutralSpeedShare : speed->min;
}

bool AI::Ready() {
    if (pController.Get() && settingsContainer.Get() && speed) return true;
    if (!idleReported) {
        idleReported = true;
        Engine::Log::Error(Description() + Name() + ": " +
                               (pController.Get() ? "no settings container" : "no unit controller") +
                               ", the bot stays idle",
                           unitObject.Get());
    }
    return false;
}

// Each tick takes one step: choose a behaviour, continue the running action, start the front of
// the queue, or refill the queue. An action queued on one tick is therefore processed on a later
// one.
void AI::OnFrame() {
    // behavioursMade is set by the first AddAction, so a brain without actions stops here, before
    // Ready can log anything.
    if (!enabled || !behavioursMade) return;
    if (!Ready()) return;
    if (!currentBehaviour) {
        // If nothing is filed under this status the result is nullptr, and the lookup is repeated
        // on the next tick.
        SetCurrentBehavior(GetBehaviour(status));
        return;
    }
    if (currentAction && !currentAction->Ended()) {
        // Held here: the action may end and leave every list during its step.
        const std::shared_ptr<AIActionBase> running = currentAction;
        running->Process();
        return;
    }
    // The front action is started but not popped; it stays queued until EndAction or ClearActions
    // removes it.
    if (!actionsQueue.empty()) {
        currentAction = actionsQueue.front();
        const std::shared_ptr<AIActionBase> running = currentAction;
        running->Process();
        return;
    }
    if (std::shared_ptr<AIActionBase> next = currentBehaviour->PriorityAction()) actionsQueue.push_back(std::move(next));
}

void AI::AddAction(AIStatus status, std::shared_ptr<AIActionBase> action) {
    if (!action) {
        Engine::Log::Error("Action is null for [" + Qorv::ToString(status) + "] action " + " to " + Name(),
                           unitObject.Get());
        return;
    }
    behavioursMade = true;
    // The index operator inserts an empty pointer for a new status, which the next line fills.
    std::unique_ptr<AIBehaviour>& behaviour = aiBehaviour[status];
    if (!behaviour) behaviour = std::make_unique<AIBehaviour>(status);
    behaviour->AddAction(std::move(action));
}

// The action is still read after it has left the queue and the behaviour, so the caller must keep
// it alive. OnFrame does so with its local shared pointer. currentAction is not cleared here;
// OnFrame passes over it once it reports that it has ended.
void AI::EndAction(AIActionBase* action) {
    if (!action) return;
    std::erase_if(actionsQueue, [action](const auto& queued) { return queued.get() == action; });
    if (AIBehaviour* behaviour = GetBehaviour(status)) behaviour->RemoveAction(action);
    if (action->ActionType() != AIAction::Follow) return;
    bool enemy = false;
    if (!neutral) {
        // Only a band has a size to compare; a bot of no band goes by its own flag.
        IBand* band = Player();
        // With an agressionCount of 3, a band of 2 searches without looking for an enemy, while a
        // band of 3 goes by findEnemy.
        enemy = band && band->Count() < agressionCount ? false : findEnemy;
    }
    AddAction(AIStatus::Calmness, ActionsFactory::CreateSearch(enemy, SearchAfterFollow, this));
}

bool AI::Search(bool) { return false; }

// currentBehaviour itself stays selected, so the next tick asks it for a new action. An action may
// call this during its own step, since OnFrame holds it until the step returns.
void AI::ClearActions() {
    actionsQueue.clear();
    if (currentBehaviour) currentBehaviour->ClearActions();
    currentAction.reset();
}

AIBehaviour* AI::GetBehaviour(AIStatus wanted) {
    // Uses find, not the index operator, so that asking about an unused status adds no empty
    // entry.
    auto it = aiBehaviour.find(wanted);
    return it != aiBehaviour.end() ? it->second.get() : nullptr;
}

void AI::SetCurrentBehavior(AIBehaviour* behaviour) {
    // This pointer does not own the behaviour; the entry in aiBehaviour does and has to outlive
    // it.
    currentBehaviour = behaviour;
    if (!behaviour) return;
    if (std::shared_ptr<AIActionBase> first = behaviour->PriorityAction()) actionsQueue.push_back(std::move(first));
}

glm::vec3 AI::Position() const {
    Engine::SceneObject* unit = transform.Get();
    return unit ? unit->Position() : glm::vec3(0.0f);
}

bool AI::MoveToPoint(glm::vec3 target, float stopDistance) {
    const glm::vec3 position = Position();
    // The countdown advances only when this method is called, so time spent on other actions does
    // not bring the next query closer.
    pathTimer.current -= static_cast<float>(Engine::Time::DeltaTime());
    // The test is strict: ResetPathTimer sets the timer equal to the minimum, and the frame time
    // just subtracted takes it below.
    if (pathTimer.current < pathTimer.min) {
        // Cleared first, so without a navigation service the bot heads straight for the target.
        wayCount = 0;
        if (INavigation* service = navigation.Get())
            wayCount = std::clamp(service->GetWayNonAlloc(position + glm::vec3(0.0f, QueryRaise, 0.0f), target, this, way), 0,
                                  static_cast<int>(way.size()));
        index = 0;
        pathTimer.current = pathTimer.max;
    }
    // Reached is measured along the ground: corners lie on the mesh and waypoints where the
    // designer put them, neither at the height of the unit's origin.
    const auto within = [&](glm::vec3 p) { return GetSqrMagniture(p - position) <= stopDistance * stopDistance; };
    while (index < wayCount && within(way[static_cast<size_t>(index)])) ++index;
    // Corners already reached were skipped above. With a stopDistance of 5, a corner offset by (3,
    // 9, 4) counts as reached, since 9 + 16 = 25 and height is ignored. When the corners run out,
    // the target itself is the aim.
    const glm::vec3 aim = index < wayCount ? way[static_cast<size_t>(index)] : target;
    AimintToPoint(aim);
    // Can be true only for the target: a corner still chosen as aim has just failed the same test.
    const bool arrived = within(aim);
    IUnitController* controller = pController.Get();
    if (!arrived) {
        // World axes, as Follow steers and as the controllers read a bot's stick.
        const glm::vec2 world = FlatDirection(aim - position);
        if (controller) controller->SetAxis(world.x, world.y);
    } else if (controller) {
        // A zero axis replaces the last walking direction, so the unit is not left steering past
        // the point.
        controller->SetAxis(0.0f, 0.0f);
    }
    return arrived;
}

bool AI::Follow(glm::vec3 target) {
    point = target;
    const glm::vec3 position = Position();
    const glm::vec2 d(target.x - position.x, target.z - position.z);
    // Squared ground distance, compared with squared limits to spare a square root. With the
    // default attack distance of 10, attackSqr is 100.
    const float s = d.x * d.x + d.y * d.y;
    const float attackSqr = attackDistance * attackDistance;
    glm::vec2 steer(0.0f);
    // A leader asks for a path on every call, with no timer, and overwrites the buffer MoveToPoint
    // uses. It steers for the second corner, or straight at the target if there are fewer than
    // two.
    if (main) {
        int corners = 0;
        if (INavigation* service = navigation.Get())
            corners = std::clamp(service->GetWayNonAlloc(position, target, this, way), 0, static_cast<int>(way.size()));
        wayCount = corners;
        steer = corners >= 2 ? glm::vec2(way[1].x - position.x, way[1].z - position.z) : d;
    } else {
        // Inside the attack distance steer stays zero, so a follower 9 m away stands still while
        // one 11 m away walks on.
        if (s > attackSqr) steer = d;
        // Beyond 40 m neither branch applies and the collider keeps its last state.
        if (Engine::Collider* own = collider.Get()) {
            // Far followers walk through the crowd; near ones collide again.
            if (s > ColliderOnSqr && s <= ColliderOffSqr) own->SetEnabled(false);
            else if (s <= ColliderOnSqr) own->SetEnabled(true);
        }
    }
    const float length = glm::length(steer);
    // Skipped at zero length, where the division would put invalid numbers into the axis.
    if (length > 0.0f) steer /= length;
    if (IUnitController* controller = pController.Get()) controller->SetAxis(steer.x, steer.y);
    // A follower never gets true from here. A leader at the default distance does below a squared
    // distance of 120, or about 10.95 m.
    return main && s < attackSqr * LeaderArrivalFactor;
}

void AI::AimintToPoint(glm::vec3 target) {
    const glm::vec3 position = Position();
    const glm::vec3 towards = target - position;
    const float length = glm::length(towards);
    // A target at the unit's own position has no direction, so the ray falls back to the z axis.
    Engine::Ray ray{position, length > 0.0f ? towards / length : glm::vec3(0.0f, 0.0f, 1.0f)};
    Event(Message::Aiming, {ray, target});
}

Qorv::PController* AI::PController() const { return dynamic_cast<Qorv::PController*>(pController.Get()); }

// The order matters. The dispatcher is told while owner still holds the previous leader, with -1
// standing for no team. The old agent is destroyed before its reference is cleared, and neutral is
// set before ApplySpeed reads it.
void AI::SetOwner(IUnitController* value) {
    IUnitController* old = owner.Get();
    if (IAIDispacther* dispatcher = aIDispacther.Get())
        dispatcher->SetOwner(old ? old->Team() : -1, value ? value->Team() : -1, this);
    owner.Reset(value);
    if (Engine::NavMeshAgent* made = agent.Get())
        if (Engine::World* world = made->GetWorld()) world->Destroy(made);
    agent.Reset();
    Engine::SceneObject* unit = unitObject.Get();
    if (!value) {
        if (IUnitController* controller = pController.Get()) controller->SetAxis(0.0f, 0.0f);
    } else if (unit) {
        const glm::vec3 at = unit->Position();
        // Only the height changes: a unit at (4, 1.5, 7) is put at (4, 0, 7).
        unit->SetPosition(glm::vec3(at.x, 0.0f, at.z));
    }
    neutral = value == nullptr;
    ApplySpeed();
}

// An agent already on the unit is reused, but its settings are overwritten just like those of a
// new one.
Engine::NavMeshAgent* AI::Agent() {
    if (Engine::NavMeshAgent* made = agent.Get()) return made;
    Engine::SceneObject* unit = unitObject.Get();
    if (!unit) return nullptr;
    Engine::NavMeshAgent* found = unit->GetComponent<Engine::NavMeshAgent>();
    if (!found) found = unit->AddComponent<Engine::NavMeshAgent>();
    if (!found) return nullptr;
    // The speed is copied once and does not follow later changes. SetOwner drops the agent, so the
    // next call here picks up the speed set for the new owner.
    found->speed = speed ? speed->current : 0.0f;
    found->angularSpeed = AgentAngularSpeed;
    found->acceleration = AgentAcceleration;
    found->obstacleAvoidanceType = Engine::ObstacleAvoidanceType::NoObstacleAvoidance;
    agent.Reset(found);
    return found;
}

IBand* AI::Player() {
    if (!playerLooked) {
        // Set before the search, so a null result is remembered too; a unit that joins a band
        // after the first call is still treated as having none.
        playerLooked = true;
        Engine::SceneObject* unit = unitObject.Get();
        player.Reset(unit ? unit->GetComponentInParent<IBand>() : nullptr);
    }
    return player.Get();
}

} // namespace Qorv::BOTS
