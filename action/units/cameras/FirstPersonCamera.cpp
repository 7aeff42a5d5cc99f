/*
 * Drives a first-person view from input messages and a fixed physics step. Messages set the look
 * axes, the eye marker and the recoil; the step then combines them, with the aim assist, into the
 * rotation of the eye and body, the hands' offset and an aiming ray that it broadcasts. Pitch and
 * yaw are held as accumulated angles, and recoil is kept apart and subtracted when the pitch is
 * written. Creation registers the camera as the main one, start adds it to the switcher and
 * records the hands' rest position, and destruction undoes both registrations.
 */
#include "action/units/cameras/FirstPersonCamera.h"

#include "action/units/ActionLayers.h"
#include "action/units/Axis.h"
#include "action/units/AxisDictionary.h"
#include "action/units/cameras/CameraMath.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IOptions.h"
#include "core/bus/ButtonMessage.h"
#include "data/settings/Clamper.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/cameras/Camera.h"

#include <algorithm>

namespace Qorv {

namespace {

// A missing dictionary or key counts as an axis at rest.
float ValueOf(const AxisDictionary* axes, Axis key) {
    if (!axes) return 0.0f;
    const auto found = axes->find(static_cast<int>(key));
    return found == axes->end() ? 0.0f : found->second;
}

} // namespace

std::string FirstPersonCamera::Name() const { return Owner() ? Owner()->Name() : std::string(); }

ICameraEffecter* FirstPersonCamera::Effecter() const {
    // The flag records the search, not its success, so an object without the component is not
    // searched on each call. Without an owner the flag stays clear and a later call tries again.
    if (!effecterFetched && Owner()) {
        effecterFetched = true;
        cameraEffecter.Reset(Owner()->GetComponent<ICameraEffecter>());
    }
    return cameraEffecter.Get();
}

void FirstPersonCamera::SetTarget(Engine::SceneObject*) {}

// The component itself keeps running: it still turns, casts and broadcasts its aim while another
// camera is shown.
void FirstPersonCamera::Activate(bool on) {
    if (Engine::Camera* view = camera.Get()) view->SetEnabled(on);
}

glm::vec2 FirstPersonCamera::Sencitivity() {
    ICameraEffecter* effecter = Effecter();
    Clamper* fov = effecter ? effecter->ZoomFOV() : nullptr;
    // With Percent() at 0.5 and the default speeds, yaw is 10 + 0.5 * 90 = 55 and pitch is 5 + 0.5
    // * 45 = 27.5. A mouse sensitivity option of 50 then halves both.
    if (effecter && effecter->InZoom() && fov)
        sencitivity = sencitivityZoom + fov->Percent() * (sencitivityNormal - sencitivityZoom);
    else
        sencitivity = sencitivityNormal;
    if (auto* options = ExtensionsBase::Instance<IOptions>(Qorv::StaticType::Options))
        sencitivity *= options->GetValue(OptionType::MouseSensitivity) * 0.01f;
    return sencitivity;
}

void FirstPersonCamera::OnCreated() { RegisterMain(); }

void FirstPersonCamera::OnStarted() {
    RegisterInSwitcher();
    currentPosition = normalPosition;
    if (Owner()->ActiveInHierarchy()) ExtensionsBase::AddSubscriber(Qorv::StaticType::Input, this);
    // This rest position must be stored before the first physics step, which places the hands
    // relative to it.
    if (Engine::SceneObject* hands = HandsRoot()) handsPos = hands->LocalPosition();
    autoAimer.Init(rotationObject.Get(), Owner());
}

void FirstPersonCamera::OnDisabled() {
    // Not subscribed again when it comes back, as the rig was made to.
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::Input, this);
}

void FirstPersonCamera::OnDestroyed() {
    UnRegisterInSwitcher();
    UnregisterInstance();
}

void FirstPersonCamera::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    switch (message) {
    case Qorv::Message::Button: {
        Engine::Camera* hands = handsCamera.Get();
        if (!hands || !ButtonMessage::Read(parameters).Is(ButtonKey::Fire2, ButtonMode::Down)) break;
        ICameraEffecter* effecter = Effecter();
        // The state is read before the Zoom event is sent, so the event carries the opposite of
        // the state the player was in when pressing the button.
        const bool zoomed = effecter && effecter->InZoom();
        // Zooming in hides the hands; zooming out shows them again.
        hands->SetCullingMask(zoomed ? (1 << NameToLayer("LocalPlayer")) : 0);
        ExtensionsBase::Event(Qorv::StaticType::UI, Qorv::Message::Zoom, {!zoomed});
        break;
    }
    case Qorv::Message::Axis: {
        const AxisDictionary* axes = ExtensionMethods::Get<AxisDictionary*>(parameters, 0);
        // The values stay in force for later physics steps until another Axis message replaces
        // them.
        axis = glm::vec2(ValueOf(axes, Axis::Mouse_X), ValueOf(axes, Axis::Mouse_Y));
        break;
    }
    case Qorv::Message::Destroy:
        currentPosition = deathPosition;
        ShowHands(false);
        break;
    case Qorv::Message::Respawn:
        currentPosition = normalPosition;
        ShowHands(true);
        break;
    case Qorv::Message::Recoil: {
        Engine::Log::Info("Recoil!", this);
        // A new shot cancels a start that is still waiting and folds the present recoil into the
        // pitch itself: at pitch 2 with a recoil of 3 the pitch becomes -1.
        if (recoilStarted) {
            StopRoutine(recoilRoutine);
            currentEulerAngles.x -= recoil.Value();
        }
        recoilStarted = true;
        if (IsActiveAndEnabled())
            recoilRoutine = StartRoutine(RecoilAfterDelay(this, ExtensionMethods::Get<float>(parameters, 0)));
        break;
    }
    case Qorv::Message::Crouch:
        currentPosition = ExtensionMethods::Get<bool>(parameters, 0) ? crouchPosition : normalPosition;
        break;
    default:
        break;
    }
}

// The coroutine is static and takes its power by value, so the number lives in the coroutine's
// frame across the wait.
Engine::Routine FirstPersonCamera::RecoilAfterDelay(FirstPersonCamera* self, float power) {
    co_await Engine::WaitSeconds(0.02);
    self->recoil.Start(self, power);
}

void FirstPersonCamera::OnPhysicsStep(float stepSeconds) {
    Engine::SceneObject* eye = Owner();
    // The target check comes first because Active() is consulted just below.
    autoAimer.Check();
    ICameraEffecter* effecter = Effecter();
    const bool zoomed = effecter && effecter->InZoom();
    if (zoomed && autoAimer.Active() && axis == glm::vec2(0.0f)) {
        // The assist turns the view and the body; the look angles follow what it did, so the
        // axes take over from there without a jump.
        axis = autoAimer.Step(recoil.Value());
        const float pitch = CameraMath::LocalEuler(eye).x;
        // Angles read back lie in [0, 360), but the pitch is kept signed: 350 becomes -10. Left at
        // 350, it would be clamped to 85 once the axes take over.
        currentEulerAngles.x = pitch > 180.0f ? pitch - 360.0f : pitch;
        if (Engine::SceneObject* body = rotationObject.Get()) currentEulerAngles.y = CameraMath::LocalEuler(body).y;
    } else {
        const glm::vec2 look = Sencitivity();
        currentEulerAngles.x -= axis.y * stepSeconds * look.y;
        currentEulerAngles.y += axis.x * stepSeconds * look.x;
        currentEulerAngles.x = std::clamp(currentEulerAngles.x, -85.0f, 85.0f);
        // Recoil is subtracted after the clamp, so it can lift the view past the look limit: pitch
        // -85 with a recoil of 5 is written as -90. Pitch goes to the eye and yaw to the body, so
        // the body stays upright.
        CameraMath::SetLocalEuler(eye, glm::vec3(currentEulerAngles.x - recoil.Value(), 0.0f, 0.0f));
        CameraMath::SetLocalEuler(rotationObject.Get(), glm::vec3(0.0f, currentEulerAngles.y, 0.0f));
        if (Engine::SceneObject* marker = currentPosition.Get())
            eye->SetPosition(CameraMath::Slerp(eye->Position(), marker->Position(), 2.0f * stepSeconds));
    }

    // The hands move back as the recoil rises.
    if (Engine::SceneObject* hands = HandsRoot())
        hands->SetLocalPosition(handsPos + glm::vec3(0.0f, 0.0f, recoil.Value() / -60.0f));

    // Cast after the rotation and position are written, so that the ray is taken from this step's
    // pose and not the previous one.
    aim = AimingRay::Cast(cameraTransform.Get(), mask);
    pointFromCamera = aim.point;
    Event(Qorv::Message::Aiming, {pointFromCamera, aim.ray});
}

Engine::SceneObject* FirstPersonCamera::HandsRoot() const {
    Engine::Camera* hands = handsCamera.Get();
    return hands ? hands->Owner()->Child(1) : nullptr;
}

void FirstPersonCamera::ShowHands(bool on) {
    if (Engine::Camera* hands = handsCamera.Get()) hands->Owner()->SetActive(on);
}

} // namespace Qorv
