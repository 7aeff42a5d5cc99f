/*
 * Translates messages and direct calls into operations on one replaceable parameter set, which
 * does the actual writing to the rig. Reaction unpacks the payload and calls the same public
 * methods that other code can call, and each of those forwards to the set if there is one.
 * Creation builds the set, but it gets the state machine and root only in OnStarted, and the
 * controller there or later through InitSimple. Aiming also depends on the renderer found at
 * creation, whose visibility decides whether the set hears of the point.
 */
#include "action/units/animator/AnimatorSystemBase.h"

#include "action/units/animator/AnimatorAnimation.h"
#include "action/units/animator/AnimatorAnimsetPro.h"
#include "action/units/animator/AnimatorLogicBase.h"
#include "action/units/animator/AnimatorSimplePack.h"
#include "action/units/animator/AnimatorToonSoldiers.h"
#include "action/units/contracts/AnimationType.h"
#include "action/units/contracts/IAnimatorHandler.h"
#include "action/units/contracts/IUnitController.h"
#include "core/registry/ExtensionsBase.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"

namespace Qorv {

using ExtensionMethods::Get;

AnimatorSystemBase::~AnimatorSystemBase() = default;

std::string AnimatorSystemBase::Description() const {
    return "[AnimatorSystemBase] " + (Owner() ? Owner()->Name() : std::string());
}

void AnimatorSystemBase::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

void AnimatorSystemBase::SetLogicType(AnimatorLogicType value) {
    logicType = value;
    Init();
}

// Also runs on a change of type, so the handler is looked up afresh while a root that is already
// set stays. A newly made set replaces the old one together with anything it remembered.
void AnimatorSystemBase::Init() {
    animatorHandler.Reset(Owner() ? Owner()->GetComponent<IAnimatorHandler>() : nullptr);
    if (!root.Get()) root.Reset(Owner());
    switch (logicType) {
    case AnimatorLogicType::RifleAnimsetPro: animatorLogic = std::make_unique<AnimatorAnimsetPro>(); break;
    case AnimatorLogicType::ToonSoldiers: animatorLogic = std::make_unique<AnimatorToonSoldiers>(); break;
    case AnimatorLogicType::SimplePack: animatorLogic = std::make_unique<AnimatorSimplePack>(); break;
    case AnimatorLogicType::Animation: animatorLogic = std::make_unique<AnimatorAnimation>(); break;
    default: break; // None keeps the set it had
    }
    mainCamera.Reset(ExtensionsBase::Instance<IMainCamera>(Qorv::StaticType::MainCamera));
}

Engine::Animator* AnimatorSystemBase::StateMachine() {
    if (!animator.Get() && Owner()) animator.Reset(Owner()->GetComponentInChildren<Engine::Animator>(true));
    return animator.Get();
}

Engine::SceneObject* AnimatorSystemBase::Root() {
    if (!root.Get()) root.Reset(Owner());
    return root.Get();
}

Engine::SceneObject* AnimatorSystemBase::AimingPoint() {
    // Root is stored here, not just returned, so a later change of root does not move an aiming
    // point already taken.
    if (!aimingPoint.Get()) aimingPoint.Reset(Root());
    return aimingPoint.Get();
}

void AnimatorSystemBase::FindRenderer() {
    if (Owner()) renderer.Reset(Owner()->GetComponentInChildren<Engine::Renderer>(true));
}

bool AnimatorSystemBase::RendererVisible() const {
    const Engine::Renderer* shown = renderer.Get();
    return shown && shown->IsVisible();
}

void AnimatorSystemBase::SetPController(IUnitController* value) { pController.Reset(value); }

void AnimatorSystemBase::OnCreated() {
    Init();
    FindRenderer();
}

void AnimatorSystemBase::OnStarted() {
    if (auto* handler = animatorHandler.Get()) handler->AddSubscriber(this);
    // Sets pick these values by type, not by position: AnimatorSimplePack takes the first float as
    // its turning rate and the first IUnitController pointer as its controller. The controller may
    // still be null here; InitSimple can hand it over later.
    if (animatorLogic)
        animatorLogic->Init(this, {StateMachine(), Root(), angularSpd, pController.Get(), animation.Get()});
    ExtensionsBase::AddSubscriber(Qorv::StaticType::MainCamera, this);
}

void AnimatorSystemBase::OnDestroyed() {
    // The handler reference may have emptied before this object goes, hence the check.
    if (auto* handler = animatorHandler.Get()) handler->RemoveSubscriber(this);
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::MainCamera, this);
}

void AnimatorSystemBase::InitSimple(IUnitController* controller) {
    // The set is held by its interface; with one that does not derive from AnimatorLogicBase, or
    // with no set at all, the cast gives null and the controller is not passed on.
    if (auto* logic = dynamic_cast<AnimatorLogicBase*>(animatorLogic.get())) logic->SetController(controller);
}

void AnimatorSystemBase::Move(glm::vec3 direction, float speed) {
    if (animatorLogic) animatorLogic->Move(direction, speed);
}
void AnimatorSystemBase::SetWeapon(int weapon) {
    if (animatorLogic) animatorLogic->SetWeapon(weapon);
}
void AnimatorSystemBase::Climb(bool enable, float direction) {
    if (animatorLogic) animatorLogic->Climb(enable, direction);
}
void AnimatorSystemBase::Grenade(int state) {
    if (animatorLogic) animatorLogic->Grenade(state);
}
void AnimatorSystemBase::Shoot(int state) {
    if (animatorLogic) animatorLogic->Shoot(state);
}
void AnimatorSystemBase::State(int state) {
    if (animatorLogic) animatorLogic->State(state);
}
void AnimatorSystemBase::Crouch(bool value) {
    if (animatorLogic) animatorLogic->Crouch(value);
}
void AnimatorSystemBase::Reload(bool value) {
    if (animatorLogic) animatorLogic->Reload(value);
}
void AnimatorSystemBase::Jump(int jumpState) {
    if (animatorLogic) animatorLogic->Jump(jumpState);
}
void AnimatorSystemBase::Hit() {
    if (animatorLogic) animatorLogic->Hit();
}

bool AnimatorSystemBase::OnAnimationEvent(const Engine::AnimationEvent& animationEvent) {
    // Other event names are answered with false, so this object claims just the one it knows.
    if (animationEvent.functionName != "PlayFootStepAudio") return false;
    PlayFootStepAudio();
    return true;
}

void AnimatorSystemBase::Aim(glm::vec3 target) {
    // Stored before the visibility test, so Point stays current for a unit nobody sees, though its
    // rig does not follow.
    point = target;
    if (animatorLogic && RendererVisible()) animatorLogic->Aim(target);
}

void AnimatorSystemBase::Death() {
    // Logged even when no set exists to play the death.
    Engine::Log::Info((Owner() ? Owner()->Name() : std::string()) + " Death", Owner());
    if (animatorLogic) animatorLogic->Death();
}

void AnimatorSystemBase::Respawn() {
    Engine::Log::Info((Owner() ? Owner()->Name() : std::string()) + " Respawn", Owner());
    if (animatorLogic) animatorLogic->Respawn();
}

void AnimatorSystemBase::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    switch (message) {
    // The payload is not read: the set is given 1 whichever weapon was used.
    case Qorv::Message::WeaponUsed: SetWeapon(1); break;
    case Qorv::Message::Destroy: Death(); break;
    case Qorv::Message::Movement: Move(Get<glm::vec3>(parameters, 0), Get<float>(parameters, 0)); break;
    case Qorv::Message::Aiming: Aim(Get<glm::vec3>(parameters, 0)); break;
    case Qorv::Message::Respawn: Respawn(); break;
    case Qorv::Message::AnimationRequest:
        // The first AnimationType picks the operation and the other values are found by their own
        // type, so a payload of Climb, true and -1.0 becomes Climb(true, -1.0).
        switch (Get<AnimationType>(parameters, 0)) {
        case AnimationType::Aiming: Aim(Get<glm::vec3>(parameters, 0)); break;
        case AnimationType::Reload: Reload(Get<bool>(parameters, 0)); break;
        case AnimationType::Crouch: Crouch(Get<bool>(parameters, 0)); break;
        case AnimationType::Grenade: Grenade(Get<int32_t>(parameters, 0)); break;
        case AnimationType::Death: Death(); break;
        case AnimationType::Hit: Hit(); break;
        case AnimationType::Jump: Jump(Get<int32_t>(parameters, 0)); break;
        case AnimationType::Respawn: Respawn(); break;
        case AnimationType::State: State(Get<int32_t>(parameters, 0)); break;
        case AnimationType::Shoot: Shoot(Get<int32_t>(parameters, 0)); break;
        case AnimationType::Climb: Climb(Get<bool>(parameters, 0), Get<float>(parameters, 0)); break;
        default: break; // None, Move and Attack
        }
        break;
    default: break;
    }
}

} // namespace Qorv
