#pragma once

#include "action/units/Axis.h"
#include "action/units/contracts/IAI.h"
#include "action/units/contracts/ISettingsContainer.h"
#include "action/units/contracts/IUnitController.h"
#include "action/weapons/contracts/IWeaponSwitcher.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/bus/SubscriberSender.h"
#include "engine/physics/PhysicsHandlers.h"

#include <glm/glm.hpp>

namespace Qorv {

/// What the walker and the ship share as unit controllers of their own (not built on
/// PController): a speed and team kept as plain values, the object's name, a settings holder found
/// or added, a physics step, no weapon subscriptions, and a bot's brain: held weakly, heard (its
/// buttons and aim reach the controller), started with the controller, ticked on every 5th frame
/// step while the controller is enabled, told when the controller goes; its SetAxis steers.
class StandaloneController : public SceneBehaviourBase,
                             public SubscriberSender,
                             public virtual IUnitController,
                             public Engine::IPhysicsStep {
public:
    float Speed() const override { return speed; }
    void SetSpeed(float value) override { speed = value; }
    IAI* AI() const override { return ai.Get(); }
    /// Holds the brain weakly (a brain is an engine object) and listens to it instead of the
    /// previous one.
    void SetAI(IAI* value) override;
    bool Enabled() const override { return Behaviour::Enabled(); }
    void SetEnabled(bool value) override { Behaviour::SetEnabled(value); }
    bool IsMine() const override { return isMine; }
    Engine::SceneObject* Transform() const override { return Owner(); }
    /// The object's name.
    std::string Name() const override;
    int Team() const override { return team; }
    void SetTeam(int value) { team = value; }
    /// The holder of the unit's numbers, added to the object when missing.
    ISettingsContainer* SettingsContainer() override;
    /// A bot's steering, in world axes: the stick itself here (the ship heads along it).
    void SetAxis(float x, float z) override { axis = glm::vec3(x, 0.0f, z); }
    void AddSubscriberToWeapons(ISubscriber*) override {}
    void SetDescription(const std::string&) override {}

    /// The stick: x sideways, z forward.
    glm::vec3 Axis() const { return axis; }

protected:
    /// The brain starts with the controller: derived controllers call this at the end of their own
    /// start.
    void OnStarted() override;
    /// The brain thinks on every 5th frame step.
    void OnFrame() override;
    /// The brain hears that its controller goes.
    void OnDestroyed() override;

    /// Stores the flag; the own unit becomes the game manager's current unit.
    void StoreIsMine(bool value);
    /// The per-axis form of Message::Axis ([Axis, value]): Horizontal into axis x, Vertical into
    /// axis z; gives the axis the message named.
    Qorv::Axis StoreAxis(const MessageParameters& parameters);

    glm::vec3 axis{0.0f};
    float speed = 0.0f;
    bool isMine = false;

private:
    Engine::Ref<IAI> ai;
    int team = 0;
    int frames = 0;
};

} // namespace Qorv
