#pragma once

#include "action/units/contracts/AnimatorLogicType.h"
#include "action/units/contracts/IAnimatorLogic.h"
#include "action/units/contracts/IAnimatorSystem.h"
#include "core/contracts/IMainCamera.h"
#include "core/bus/ISubscriber.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/IAnimationEventReceiver.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace Engine {
class Animator;
class Renderer;
class SceneObject;
}

namespace Qorv {

class IAnimatorHandler;
class IUnitController;

/// The animator system of a unit: it hears the unit's animation messages (from its animation
/// handler and the main camera service) and turns them into parameters of the unit's rig through
/// the parameter set of its AnimatorLogicType. The parameter names are those of the rigs' assets.
///
/// Life: created -> Init (a parameter set for the type) -> started (subscribed to the handler and
/// the main camera, the set initialised with [state machine, root, angularSpd, controller, clip
/// player]) -> destroyed (unsubscribed). A LogicType set after the start makes a new set that is
/// never initialised with the system, so its operations find no state machine and do nothing.
/// With no set (type None from the start) every operation does nothing.
class AnimatorSystemBase : public SceneBehaviourBase,
                           public virtual ISubscriber,
                           public Engine::IAnimationEventReceiver,
                           public IAnimatorSystem {
public:
    ~AnimatorSystemBase() override;

    /// "[AnimatorSystemBase] " + the object's name.
    std::string Description() const override;
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    AnimatorLogicType LogicType() const { return logicType; }
    /// Stores the type and runs Init again.
    void SetLogicType(AnimatorLogicType value);
    /// Takes the animation handler of the object, the root, a new parameter set for the type (None
    /// or an unknown value keeps the present one) and the main camera service.
    void Init();

    /// The animation state machine: the designer's, else the first on the object or its children.
    Engine::Animator* StateMachine();
    /// The turned transform: the designer's, else the object's own.
    Engine::SceneObject* Root();
    /// The aiming point: the designer's, else Root.
    Engine::SceneObject* AimingPoint();
    /// The unit's controller, which fills itself in when it first asks for its animator system.
    IUnitController* PController() const { return pController.Get(); }
    void SetPController(IUnitController* value) override;
    /// The current parameter set, or nullptr.
    IAnimatorLogic* AnimatorLogic() const { return animatorLogic.get(); }
    /// The last aimed point.
    glm::vec3 Point() const { return point; }
    /// The renderer whose visibility gates aiming, or nullptr.
    Engine::Renderer* UnitRenderer() const { return renderer.Get(); }

    /// Hands the controller to the parameter set (the top-down controller's way in).
    void InitSimple(IUnitController* controller) override;

    void Move(glm::vec3 direction, float speed) override;
    void SetWeapon(int weapon);
    void Climb(bool enable, float direction);
    void Grenade(int state);
    void Shoot(int state);
    void State(int state);
    void Crouch(bool value);
    void Reload(bool value);
    void Jump(int jumpState);
    void Hit();
    /// Stores the point; the parameter set hears it only while the unit's renderer is seen by a
    /// camera (no renderer: never), so units nobody sees do not turn.
    void Aim(glm::vec3 target) override;
    void Death();
    void Respawn();
    /// A hook for the footstep events of the clips: does nothing.
    void PlayFootStepAudio() {}
    /// Takes the clips' "PlayFootStepAudio" events.
    bool OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, animator);
        QORV_FIELD(v, animation);
        QORV_FIELD(v, root);
        QORV_FIELD(v, aimingPoint);
        QORV_FIELD(v, angularSpd);
        QORV_FIELD(v, logicType);
    }

    /// Designer fields.
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Animation> animation;
    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<Engine::SceneObject> aimingPoint;
    /// Turning rate handed to the rig.
    float angularSpd = 2.0f;
    AnimatorLogicType logicType = AnimatorLogicType::RifleAnimsetPro;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void FindRenderer();
    bool RendererVisible() const;

    Engine::Ref<IMainCamera> mainCamera;
    Engine::Ref<Engine::Renderer> renderer;
    Engine::Ref<IAnimatorHandler> animatorHandler;
    std::unique_ptr<IAnimatorLogic> animatorLogic;
    glm::vec3 point{0.0f};
    Engine::Ref<IUnitController> pController;
};

} // namespace Qorv
