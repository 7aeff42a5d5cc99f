#pragma once

#include "action/units/contracts/ControlType.h"
#include "action/units/contracts/IAI.h"
#include "action/units/contracts/IUnitController.h"
#include "action/weapons/contracts/IWeaponSwitcher.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/bus/SubscriberSender.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace Engine {
class Rigidbody;
}

namespace Qorv {

class Clamper;
class IAnimatorSystem;
class IColliderInfo;
class IInteractiveBehaviour;
class IMainCamera;
class INetPlayer;

/// The base unit controller of the action core. It turns axis input into a movement step (the
/// subclasses that move call Move), gives the local player's unit to the input service while it is
/// controlled, ticks a bot brain every 5th frame, keeps the target a game manager picks for it and
/// relays aiming and targeting to its own subscribers.
///
/// The brain: SetAI holds it weakly (a brain is an engine object); AdoptAI also makes the
/// controller its owner, so it lives as long as the controller holds it.
/// Designer fields: "controlType", "rigidbody", "interactive" (an object with an interactive
/// behaviour this unit listens to), "findNear".
class PController : public SceneBehaviourBase, public SubscriberSender, public virtual IUnitController {
public:
    PController();
    ~PController() override;

    void DeclareFields(Engine::FieldVisitor& v);

    ControlType controlType = ControlType::Absolute;
    /// Keep a target: the unit the game manager finds most nearly ahead.
    bool findNear = false;

    // IUnitController
    /// current of the Speed setting (no clamping either way).
    float Speed() const override;
    void SetSpeed(float value) override;
    IAI* AI() const override { return ai.Get(); }
    void SetAI(IAI* value) override;
    /// As SetAI, and the controller owns the brain from now on (it goes with the controller or
    /// with the next brain set).
    void AdoptAI(std::unique_ptr<IAI> value);
    bool Enabled() const override { return Behaviour::Enabled(); }
    void SetEnabled(bool value) override { Behaviour::SetEnabled(value); }
    bool IsMine() const override { return isMine; }
    virtual void SetIsMine(bool value) { isMine = value; }
    Engine::SceneObject* Transform() const override { return Owner(); }
    /// NickName of the unit's network identity; the object's name without one.
    std::string Name() const override;
    IWeaponSwitcher* WeaponSwitcher() const override { return weaponSwitcher.Get(); }
    void SetWeaponSwitcher(IWeaponSwitcher* value) { weaponSwitcher.Reset(value); }
    /// TeamID of the unit's network identity (0 without one); the controller keeps no team itself.
    int Team() const override;
    void SetTeam(int value);
    /// The unit's holder of numbers, added to the object when missing.
    ISettingsContainer* SettingsContainer() override;
    /// The movement input: x sideways, z forward.
    void SetAxis(float x, float z) override { axis = glm::vec3(x, axis.y, z); }
    /// Subscribes the listener to every weapon on the active objects under the unit.
    void AddSubscriberToWeapons(ISubscriber* subscriber) override;

    // ISender
    std::string Description() const override { return Owner() ? Owner()->Name() : std::string(); }
    void SetDescription(const std::string& value) override;

    /// The object that carries the unit's visible model: the unit's own object here.
    virtual Engine::SceneObject* Model();
    /// Does nothing here; the tank controller keeps its flag.
    virtual void Init(bool tank);
    /// Listens to the sender (the input service) and hands the unit's weapons to it and to the UI.
    virtual void SetSender(ISender* sender);
    /// Does nothing here.
    virtual void SetPlayer(INetPlayer* player);
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// movement from the axis: zero without input; the local unit's direction turned by the main
    /// camera's yaw (world axes when there is no camera), a bot's raw axis as given; times speed.
    virtual void CalculateMovement();
    /// One movement step: CalculateMovement, the step added to the body's velocity, then
    /// CalculateVelocity.
    virtual void Move(float deltaTime);
    virtual void CalculateVelocity();
    virtual void Rotate(float deltaTime);
    virtual void Gravity(float deltaTime);

    /// Gives the unit to the local player's input (true) or takes it away (false).
    void SetControlled(bool value);
    /// Stops listening to the sender, which also loses the unit's weapons.
    void ResetSender();

    /// The body, added to the object when missing.
    Engine::Rigidbody* Rigidbody();
    IColliderInfo* ColliderInfo();
    /// The animator system on Model, added (by its registered type) when missing; told this
    /// controller when first fetched. nullptr where no animator system type is registered.
    IAnimatorSystem* AnimatorSystem();
    IMainCamera* MainCamera();
    INetPlayer* NetPlayer() const;
    IUnitController* Target() const { return target.Get(); }

    glm::vec3 Movement() const { return movement; }
    glm::vec3 Axis() const { return axis; }
    glm::vec3 Velocity() const { return velocity; }
    bool CanStop() const { return canStop; }
    void SetCanStop(bool value) { canStop = value; }
    /// Frame steps run with a brain so far.
    int Frame() const { return frame; }
    void SetInteractive(IInteractiveBehaviour* value);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    /// The base frame step: position, the brain's tick on every 5th frame, targeting.
    void FrameStep();
    /// The dictionary form of Message::Axis: key 0 horizontal, key 1 vertical, 0 when missing.
    void ReadAxisDictionary(const MessageParameters& parameters, bool honourCanStop);
    /// Death (Message::Destroy) takes the input away, a respawn of the local unit gives it back;
    /// false for any other message.
    bool ControlByLife(Qorv::Message message);
    /// Takes the speed setting from the holder.
    void TakeSpeed();
    /// Speed setting (never null: a zero Clamper until the controller starts).
    Clamper& SpeedSetting() const { return *speed; }

    Engine::Ref<Engine::Rigidbody> rigidbody;
    glm::vec3 movement{0.0f};
    glm::vec3 axis{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec3 zero{0.0f};
    glm::vec3 position{0.0f};
    bool isMine = false;
    bool aiIsNotNull = false;

private:
    void SubscribeToInteractive();

    Engine::Ref<Engine::SceneObject> interactiveObject;
    Engine::Ref<IInteractiveBehaviour> interactive;
    Engine::Ref<IAI> ai;
    std::unique_ptr<IAI> ownedAI;
    Engine::Ref<IAnimatorSystem> animatorSystem;
    Engine::Ref<IColliderInfo> colliderInfo;
    Engine::Ref<ISender> sender;
    Engine::Ref<IUnitController> target;
    Engine::Ref<IMainCamera> mainCamera;
    std::shared_ptr<Clamper> speed;
    mutable Engine::Ref<INetPlayer> netPlayer;
    Engine::Ref<IWeaponSwitcher> weaponSwitcher;
    bool animatorSystemAdded = false;
    bool canStop = true;
    float axisX = 0.0f;
    float axisZ = 0.0f;
    int frame = 0;
};

} // namespace Qorv
