/*
 * Steers a three-part rig: the rig object takes position and yaw, the camera's parent the pitch,
 * the camera the zoom. Reaction stores stick input, target and page; OnFrame then either follows
 * the target or, in shop pages, turns the rig by touch. `eulerAngles` is the shared yaw: page,
 * mode and touch code write it and ApplyEuler puts it on the rig. Zooms run as routines over
 * several frames, one at a time, held in `zoomRoutine`.
 */
#include "action/units/cameras/TopDownCamera.h"

#include "action/units/Axis.h"
#include "action/units/AxisDictionary.h"
#include "action/units/cameras/CameraMath.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IGameManager.h"
#include "core/utilities/ObjectUtilities.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/cameras/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Touch.h"
#include "engine/ui/Screen.h"

#include <cmath>

namespace Qorv {

namespace {

// A null dictionary or an absent axis reads as 0, the same as a stick at rest.
float ValueOf(const AxisDictionary* axes, int key) {
    if (!axes) return 0.0f;
    const auto found = axes->find(key);
    return found == axes->end() ? 0.0f : found->second;
}

float FrameTime() { return static_cast<float>(Engine::Time::DeltaTime()); }

} // namespace

void TopDownCamera::SetTarget(Engine::SceneObject* value) { target.Reset(value); }

Engine::Ray TopDownCamera::GetRay() const {
    Engine::Camera* camera = mainCamera.Get();
    // Without a main camera the base class supplies the ray; without a world the pointer counts as
    // screen position (0, 0).
    if (!camera) return CameraBehaviour::GetRay();
    Engine::World* world = GetWorld();
    const glm::vec2 pointer = world ? Engine::Input::InputSystem::Of(*world).MousePosition() : glm::vec2(0.0f);
    return camera->ScreenPointToRay(glm::vec3(pointer, 0.0f));
}

void TopDownCamera::OnStarted() {
    CameraBehaviour::OnStarted();
    instance.Reset(this);
    // Stopping here leaves the camera without its starting target, UI subscription, mode and touch
    // area.
    if (!Ready()) return;
    // Without a game manager, `target` keeps the value set in the designer field.
    if (auto* manager = ExtensionsBase::Instance<IGameManager>(Qorv::StaticType::GameManager))
        SetTarget(manager->CurrentTransform());
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    SetZoom(0.0f);
    ChangeMode(defaultMode);
    const float width = static_cast<float>(Engine::UI::Screen::Width());
    const float height = static_cast<float>(Engine::UI::Screen::Height());
    // Computed once, in pixels: a 1080 x 1920 screen gives y 960 and height 960. A later change of
    // screen size does not move the area.
    rectInput = Engine::UI::Rect(0.0f, height * 0.5f, width, height * 0.5f);
}

void TopDownCamera::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this);
    CameraBehaviour::OnDestroyed();
}

void TopDownCamera::OnFrame() {
    Engine::SceneObject* rig = transform.Get();
    Engine::SceneObject* followed = target.Get();
    if (!rig || !followed) return;
    if (!inShop) {
        // Any push becomes full length, so the left stick gives a direction and no strength. The
        // length test matters because normalizing a zero vector divides by zero.
        axisLeft = glm::length(axisLeft) > 0.0f ? glm::normalize(axisLeft) : glm::vec2(0.0f);
        axisDelta = glm::vec3(axisLeft.x + axisRight.x, 0.0f, axisLeft.y + axisRight.y);
        // Turns the push by the rig's yaw, so that "forward" on the stick follows the view. At yaw
        // 90 a push of (0, 0, 1) becomes (1, 0, 0), and with offset 2.5 the follow point lies 2.5
        // units along +x from the target.
        additional = glm::angleAxis(glm::radians(eulerAngles.y), glm::vec3(0.0f, 1.0f, 0.0f)) * axisDelta;
        point = followed->Position() + additional * offset;
        // At speed 10 and a frame of 0.02 s the factor is 0.2.
        rig->SetPosition(CameraMath::Slerp(rig->Position(), point, FrameTime() * speed));
        return;
    }
    // Shop pages return to no target position: the rig stays where it was and only its yaw
    // changes.
    Engine::World* world = GetWorld();
    if (!world) return;
    const Engine::Input::InputSystem& input = Engine::Input::InputSystem::Of(*world);
    if (input.TouchCount() < 1) return;
    const Engine::Input::Touch touch = input.GetTouch(0);
    if (!rectInput.Contains(touch.position)) return;
    // A drag of 10 pixels in a 0.02 s frame at rotationSpeed 50 turns the rig by 10 degrees.
    eulerAngles.y += touch.deltaPosition.x * FrameTime() * rotationSpeed;
    ApplyEuler();
}

void TopDownCamera::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    switch (message) {
    case Qorv::Message::Axis: {
        const AxisDictionary* axes = ExtensionMethods::Get<AxisDictionary*>(parameters, 0);
        axisX = ValueOf(axes, static_cast<int>(Axis::Horizontal));
        axisY = ValueOf(axes, static_cast<int>(Axis::Vertical));
        // In a battle a released stick keeps the last push.
        if (axisX != 0.0f || axisY != 0.0f || page != Qorv::Page::Battle) axisLeft = glm::vec2(axisX, axisY);
        // Unlike the left stick, this is replaced on every page, so a released look stick stops
        // pushing the point even in a battle.
        axisRight = glm::vec2(ValueOf(axes, static_cast<int>(Axis::Mouse_X)), ValueOf(axes, static_cast<int>(Axis::Mouse_Y)));
        break;
    }
    case Qorv::Message::Choose:
        SetTarget(ExtensionMethods::Get<Engine::SceneObject*>(parameters, 0));
        break;
    case Qorv::Message::SetPage:
        // Stored first because FramePage reads `page`.
        page = ExtensionMethods::Get<Qorv::Page>(parameters, 0);
        FramePage();
        break;
    case Qorv::Message::Zoom: {
        const float p = ExtensionMethods::Get<float>(parameters, 0);
        SetZoom(p);
        // `zoom` changes only on a crossing, which keeps repeats silent. From -1, a fraction of
        // 0.7 sends true, 0.8 sends nothing, 0.4 sends false. Exactly 0.5 counts as the lower
        // half.
        if (p > 0.5f && zoom <= 0.5f) {
            zoom = p;
            Event(Qorv::Message::ZoomPercent, {true});
        } else if (p <= 0.5f && zoom > 0.5f) {
            zoom = p;
            Event(Qorv::Message::ZoomPercent, {false});
        }
        break;
    }
    case Qorv::Message::SwitchCamera:
        SwitchMode();
        break;
    default:
        break;
    }
}

// Pages outside the base and shop groups, such as Battle, change only `inShop` and the culling
// mask; pitch, yaw and zoom stay as the previous page left them.
void TopDownCamera::FramePage() {
    inShop = page == Qorv::Page::Equipment || page == Qorv::Page::Shop || page == Qorv::Page::Inventory;
    if (Engine::Camera* camera = mainCamera.Get()) camera->SetCullingMask(inShop ? shopCullingMask : mainCullingMask);
    Engine::SceneObject* cameraObject = CameraObject();
    if (page == Qorv::Page::Base || page == Qorv::Page::Main) {
        // Clears the shop height. The orthographic zoom changes only the size and would leave the
        // camera lowered.
        if (cameraObject) cameraObject->SetLocalPosition(glm::vec3(0.0f));
        SetZoom(0.0f);
        CameraMath::SetLocalEuler(PitchParent(), glm::vec3(45.0f, 0.0f, 0.0f));
        if (mode == CameraMode::Perspective) {
            eulerAngles = glm::vec3(0.0f);
        } else {
            const float yaw = mode == CameraMode::Ortographic45 ? 135.0f : 0.0f;
            // Ortographic45 with a random 90 gives a yaw of 225; Ortographic90 with the same pick
            // gives 90.
            eulerAngles = glm::vec3(0.0f, yaw + ExtensionMethods::RandomElement(randomY), 0.0f);
        }
        ApplyEuler();
    } else if (inShop) {
        SetZoom(page == Qorv::Page::Shop ? shopZoom : effectsZoom);
        CameraMath::SetLocalEuler(PitchParent(), glm::vec3(25.0f, 0.0f, 0.0f));
        if (cameraObject) cameraObject->SetLocalPosition(glm::vec3(0.0f, shopY, 0.0f));
        if (mode == CameraMode::Perspective) eulerAngles = glm::vec3(0.0f);
        else eulerAngles = glm::vec3(0.0f, mode == CameraMode::Ortographic45 ? 180.0f : 0.0f, 0.0f);
        ApplyEuler();
    }
}

void TopDownCamera::SetZoom(float percent) {
    // Two running zooms would pull the same value towards different goals, so the old one ends
    // first. The fresh handle makes Zooming report false when the return below starts nothing;
    // that request is then dropped, not kept for later.
    zoomRoutine.Stop();
    zoomRoutine = Engine::RoutineHandle();
    Engine::Camera* camera = mainCamera.Get();
    if (!camera || !IsActiveAndEnabled()) return;
    zoomRoutine = StartRoutine(camera->Orthographic() ? ZoomOrtographic(this, percent) : ZoomPerspective(this, percent));
}

Engine::Routine TopDownCamera::ZoomOrtographic(TopDownCamera* self, float percent) {
    const float goal = self->zoomOrtographic.GetPercent(percent);
    // Each frame covers a share of the remaining distance (0.04 of it for a 0.02 s frame), so the
    // steps shrink and never quite arrive. The loop therefore ends within 0.01 and the goal is set
    // exactly afterwards. `current` lives in the clamper, so a zoom that replaces this one
    // continues from the size reached.
    while (std::abs(self->zoomOrtographic.current - goal) > 0.01f) {
        self->zoomOrtographic.current = CameraMath::Lerp(self->zoomOrtographic.current, goal, 2.0f * FrameTime());
        if (Engine::Camera* camera = self->mainCamera.Get()) camera->SetOrthographicSize(self->zoomOrtographic.current);
        co_await Engine::NextFrame{};
    }
    self->zoomOrtographic.current = goal;
    if (Engine::Camera* camera = self->mainCamera.Get()) camera->SetOrthographicSize(goal);
}

// Eases like the orthographic zoom but on `zoomConstraints`, so each projection remembers its own
// last value.
Engine::Routine TopDownCamera::ZoomPerspective(TopDownCamera* self, float percent) {
    const float goal = self->zoomConstraints.GetPercent(percent);
    while (std::abs(self->zoomConstraints.current - goal) > 0.01f) {
        self->zoomConstraints.current = CameraMath::Lerp(self->zoomConstraints.current, goal, 2.0f * FrameTime());
        if (Engine::SceneObject* camera = self->CameraObject())
            camera->SetLocalPosition(glm::vec3(0.0f, 0.0f, self->zoomConstraints.current));
        co_await Engine::NextFrame{};
    }
    self->zoomConstraints.current = goal;
    if (Engine::SceneObject* camera = self->CameraObject()) camera->SetLocalPosition(glm::vec3(0.0f, 0.0f, goal));
}

void TopDownCamera::ChangeMode(CameraMode value) {
    Engine::Camera* camera = mainCamera.Get();
    const bool orthographic = value != CameraMode::Perspective;
    if (camera) camera->SetOrthographic(orthographic);
    if (orthographic) {
        eulerAngles = glm::vec3(0.0f, value == CameraMode::Ortographic45 ? 135.0f : 0.0f, 0.0f);
        ApplyEuler();
        // An orthographic view may have a negative near plane, which also draws what lies behind
        // the camera; a perspective one needs it above zero.
        if (camera) camera->SetNearClipPlane(-100.0f);
        CameraMath::SetLocalEuler(PitchParent(), glm::vec3(45.0f, 0.0f, 0.0f));
    } else {
        if (camera) camera->SetNearClipPlane(0.01f);
        eulerAngles = glm::vec3(0.0f);
        ApplyEuler();
        CameraMath::SetLocalEuler(PitchParent(), glm::vec3(50.0f, 0.0f, 0.0f));
    }
    // FramePage and SwitchMode decide by `mode`, so each change of projection has to pass through
    // here.
    mode = value;
}

void TopDownCamera::SwitchMode() {
    switch (mode) {
    case CameraMode::Perspective: ChangeMode(CameraMode::Ortographic90); break;
    case CameraMode::Ortographic90: ChangeMode(CameraMode::Ortographic45); break;
    default: ChangeMode(CameraMode::Perspective); break;
    }
}

Engine::SceneObject* TopDownCamera::CameraObject() const {
    Engine::Camera* camera = mainCamera.Get();
    return camera ? camera->Owner() : nullptr;
}

// The pitch is written to this object, so the camera needs a joint of its own between itself and
// the rig.
Engine::SceneObject* TopDownCamera::PitchParent() const {
    Engine::SceneObject* camera = CameraObject();
    return camera ? camera->Parent() : nullptr;
}

// Needed after each write to `eulerAngles`; otherwise OnFrame steers by a yaw the rig does not
// show.
void TopDownCamera::ApplyEuler() { CameraMath::SetEuler(transform.Get(), eulerAngles); }

} // namespace Qorv
