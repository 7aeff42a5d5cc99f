#pragma once

#include "action/units/bots/AIActionBase.h"
#include "action/units/bots/AIBehaviour.h"
#include "action/units/contracts/AIStatus.h"
#include "action/units/contracts/IAI.h"
#include "action/units/contracts/INavigation.h"
#include "action/units/contracts/ISettingsContainer.h"
#include "action/units/contracts/IUnitController.h"
#include "action/weapons/damage/ColliderInfo.h"
#include "action/units/contracts/IAIDispacther.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "core/bus/SubscriberSender.h"
#include "data/settings/Clamper.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

#include <glm/glm.hpp>

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace Qorv {
class PController;
}

namespace Qorv::BOTS {

/// A bot's brain: a plain engine object bound to its unit's object and ticked by the unit's
/// controller. It keeps actions by mood (only those filed under its status run, and nothing
/// changes the status from Calmness), runs one at a time and steers the controller with SetAxis.
///
/// Its unit's parts come from the unit's ColliderInfo where it has one, else from the unit
/// itself: the controller (any unit controller) and its settings container. A brain without
/// either stays idle and says so once. Everything it finds is held weakly.
///
/// Subscribers hear Message::Button [Tab, Down] and [Walk, Down] when it starts and
/// Message::Aiming [ray, point] while it walks.
class AI : public Engine::Object, public SubscriberSender, public virtual IAI {
public:
    /// Default distances, in metres.
    static constexpr float DefaultAttackDistance = 10.0f;
    static constexpr float DefaultSearchDistance = 20.0f;

    /// Binds the brain to its unit object, takes the unit's parts (OnStarted) and the bot
    /// dispatcher service.
    explicit AI(Engine::SceneObject* unitObject);
    ~AI() override = default;

    // IAI
    bool Main() const override { return main; }
    void SetMain(bool value) override { main = value; }
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    /// Always 0.
    int Team() const override { return 0; }
    const std::vector<glm::vec3>& Path() const override { return path; }
    void SetPath(std::vector<glm::vec3> value) override { path = std::move(value); }
    /// Nothing here; derived brains release what they hold.
    void OnDestroyed() override {}
    void OnCreated() override {}
    /// Takes the navigation service and the unit's parts, sets the speed, asks for a path on the
    /// next move and tells the subscribers to walk.
    void OnStarted() override;
    /// One tick of the decision loop.
    void OnFrame() override;
    /// Debug drawing in the editor; nothing headless.
    void OnDrawSelected() override {}

    // ISender
    /// "[AI] ".
    std::string Description() const override { return "[AI] "; }
    void SetDescription(const std::string&) override {}
    /// Appends unless listed; nullptr logs "Subscriber is null! [AI] ".
    void AddSubscriber(ISubscriber* subscriber) override;

    /// Called by an action when it ends: it leaves the queue and its behaviour; after a follow a
    /// search is filed under Calmness.
    virtual void EndAction(AIActionBase* action);
    /// Finds something to do: false here (nothing); derived brains file actions and say true.
    virtual bool Search(bool enemy);

    /// The unit object's name.
    std::string Name() const override;
    void Init() {}

    /// Files an action under a status; nullptr is reported and files nothing.
    void AddAction(AIStatus status, std::shared_ptr<AIActionBase> action);
    /// Empties the queue and the current behaviour, and forgets the running action.
    void ClearActions();
    /// Steers towards a point along a navigation path (world axes); true on arrival within
    /// stopDistance.
    bool MoveToPoint(glm::vec3 point, float stopDistance);
    /// Steers towards a moving point (world axes); true tells a follow to end (a leader close
    /// enough).
    bool Follow(glm::vec3 point);
    /// Message::Aiming [ray from the unit towards point, point] to the subscribers.
    void AimintToPoint(glm::vec3 point);
    /// x squared plus z squared.
    static float GetSqrMagniture(glm::vec3 vector) { return vector.x * vector.x + vector.z * vector.z; }
    /// The behaviour of a status, or nullptr.
    AIBehaviour* GetBehaviour(AIStatus status);
    /// Makes it current and queues its priority action.
    void SetCurrentBehavior(AIBehaviour* behaviour);
    /// The next move asks for a path at once.
    void ResetPathTimer() { pathTimer.current = pathTimer.min; }

    /// The controller that leads this bot, or nullptr. Setting it tells the dispatcher, drops the
    /// agent, stops the unit (none) or puts it on the ground (one), and sets Neutral and the speed.
    IUnitController* Owner() const { return owner.Get(); }
    void SetOwner(IUnitController* value);
    bool Neutral() const { return neutral; }
    void SetNeutral(bool value) { neutral = value; }
    Engine::SceneObject* MainTarget() const { return mainTarget.Get(); }
    void SetMainTarget(Engine::SceneObject* value) { mainTarget.Reset(value); }
    int AgressionCount() const { return agressionCount; }
    void SetAgressionCount(int value) { agressionCount = value; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& Spawns() const { return spawns; }
    void SetSpawns(std::vector<Engine::Ref<Engine::SceneObject>> value) { spawns = std::move(value); }
    float SearchDistance() const { return searchDistance; }
    void SetSearchDistance(float value) { searchDistance = value; }
    float AttackDistance() const { return attackDistance; }
    void SetAttackDistance(float value) { attackDistance = value; }
    Qorv::ColliderInfo* ColliderInfo() const { return colliderInfo.Get(); }
    void SetColliderInfo(Qorv::ColliderInfo* value) { colliderInfo.Reset(value); }
    Engine::SceneObject* UnitObject() const { return unitObject.Get(); }
    void SetUnitObject(Engine::SceneObject* value) { unitObject.Reset(value); }
    Engine::Collider* Collider() const { return collider.Get(); }
    void SetCollider(Engine::Collider* value) { collider.Reset(value); }
    /// The unit's controller (any kind), or nullptr.
    IUnitController* Controller() const { return pController.Get(); }
    /// The unit's controller when it is a PController.
    Qorv::PController* PController() const;
    Engine::SceneObject* Transform() const { return transform.Get(); }
    /// The unit object's navigation agent, got or added on first use; made again after the
    /// owner changed.
    Engine::NavMeshAgent* Agent();
    /// The band the unit belongs to (on the unit or its parents), looked up once; nullptr.
    IBand* Player();

    template <class T>
    T* GetComponent() const {
        Engine::SceneObject* unit = unitObject.Get();
        return unit ? unit->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        Engine::SceneObject* unit = unitObject.Get();
        return unit ? unit->GetComponentInChildren<T>() : nullptr;
    }

    AIStatus Status() const { return status; }
    /// The running action, or nullptr.
    AIActionBase* CurrentAction() const { return currentAction.get(); }
    const std::vector<std::shared_ptr<AIActionBase>>& ActionsQueue() const { return actionsQueue; }
    AIBehaviour* CurrentBehaviour() const { return currentBehaviour; }
    /// The speed setting (nullptr before the unit's settings were found).
    Clamper* SpeedSetting() const { return speed.get(); }
    /// The last point passed to Follow.
    glm::vec3 FollowedPoint() const { return point; }

protected:
    // Whether the unit's controller and settings are there; says so once when they are not.
    bool Ready();
    // The speed: a quarter of the minimum while neutral, else the minimum.
    void ApplySpeed();
    glm::vec3 Position() const;

    AIStatus status = AIStatus::Calmness;
    float attackDistance = DefaultAttackDistance;
    float searchDistance = DefaultSearchDistance;
    Engine::Ref<Engine::NavMeshAgent> agent;
    Engine::Ref<IUnitController> owner;
    std::shared_ptr<Clamper> speed;
    Engine::Ref<IUnitController> pController;
    Engine::Ref<INavigation> navigation;
    Engine::Ref<IAIDispacther> aIDispacther;
    glm::vec3 point{0.0f};
    /// Set by derived brains: the next search looks for an enemy.
    bool findEnemy = false;
    bool enabled = true;
    bool main = false;
    bool neutral = false;
    std::shared_ptr<AIActionBase> currentAction;
    std::map<AIStatus, std::unique_ptr<AIBehaviour>> aiBehaviour;
    bool behavioursMade = false;
    std::vector<std::shared_ptr<AIActionBase>> actionsQueue;
    AIBehaviour* currentBehaviour = nullptr;
    /// Seconds to the next path query: counts down on the brain's ticks, 4 s between queries.
    Clamper pathTimer{0.0f, 2.0f, 4.0f};
    /// The path buffer: at most 3 corners of the latest query.
    std::array<glm::vec3, 3> way{};
    /// Corners the latest query wrote.
    int wayCount = 0;
    /// The corner being approached.
    int index = 0;
    Engine::Ref<ISettingsContainer> settingsContainer;
    Engine::Ref<Engine::Collider> collider;
    Engine::Ref<Qorv::ColliderInfo> colliderInfo;
    Engine::Ref<Engine::SceneObject> unitObject;
    Engine::Ref<Engine::SceneObject> transform;
    Engine::Ref<Engine::SceneObject> mainTarget;
    int agressionCount = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> spawns;
    std::vector<glm::vec3> path;
    Engine::Ref<IBand> player;
    bool playerLooked = false;
    bool idleReported = false;
};

} // namespace Qorv::BOTS
