/*
 * Moves a camera rig over a scene from mouse or touch: dragging turns or tilts it, a pinch or
 * wheel zooms, two fingers or two buttons pan, and arrow keys step its height. Each frame samples
 * the buttons, then runs rotation, zoom, panning and tap detection in that order. The handlers
 * share flags: checkInput says whether a release may still count as a tap, inMove marks a drag in
 * progress, and zoomInProcess keeps a pinch from panning as well. A tap casts a ray into the scene
 * and reports certain objects to the UI service.
 */
#include "action/units/cameras/FixedCamera.h"

#include "action/units/cameras/CameraMath.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/ButtonMessage.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/cameras/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Touch.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformKind.h"
#include "engine/ui/Screen.h"

#include <cmath>

namespace Qorv {

namespace {

using Engine::Input::InputSystem;
using Engine::Input::MouseButton;

float FrameTime() { return static_cast<float>(Engine::Time::DeltaTime()); }

} // namespace

std::string FixedCamera::Description() const {
    return description.empty() ? "[FixedCamera] " + Name() : description;
}

void FixedCamera::OnStarted() {
    ExtensionsBase::AddSubscriber(Qorv::StaticType::Input, this);
    SetZoom(zoomConstraints.current);
    // Pinching and panning both need two touches at once.
    if (Engine::World* world = GetWorld()) InputSystem::Of(*world).SetMultiTouchEnabled(true);
}

void FixedCamera::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::Input, this); }

void FixedCamera::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::Button) return;
    const auto [key, mode] = ButtonMessage::Read(parameters);
    if (mode != ButtonMode::Down) return;
    // Left lowers the rig by one unit and right raises it.
    if (key == ButtonKey::LeftArrow) Move(-1);
    else if (key == ButtonKey::RightArrow) Move(1);
}

void FixedCamera::Move(int direction) {
    // One step at a time: a request made while the rig is still travelling is dropped, not queued.
    if (moveRoutine.IsRunning() || !IsActiveAndEnabled()) return;
    moveRoutine = StartRoutine(Step(this, direction));
}

// Zoom is a distance along the view object's local z; its x and y are kept.
void FixedCamera::SetZoom(float value) {
    Engine::Camera* view = camera.Get();
    if (!view) return;
    glm::vec3 local = view->Owner()->LocalPosition();
    local.z = value;
    view->Owner()->SetLocalPosition(local);
}

void FixedCamera::SetSwipe(float angle) {
    Engine::SceneObject* joint = swipeTransform.Get();
    if (!joint) return;
    glm::vec3 angles = CameraMath::LocalEuler(joint);
    angles.x = angle;
    CameraMath::SetLocalEuler(joint, angles);
}

void FixedCamera::OnFrame() {
    const int w = Engine::UI::Screen::Width();
    const int h = Engine::UI::Screen::Height();
    // Gestures count inside this area alone. On a 1200 by 800 screen it starts at (200, 100) and
    // measures 800 by 700; computing it per frame follows a resize.
    rect = Engine::UI::Rect(static_cast<float>(w / 6), static_cast<float>(h / 8), static_cast<float>(w - 2 * (w / 6)),
                            static_cast<float>(h - h / 8));
    Engine::World* world = GetWorld();
    if (!world) return;
    const InputSystem& input = InputSystem::Of(*world);
    primaryHeld = input.Device().MouseButtonHeld(MouseButton::Left);
    secondaryHeld = input.Device().MouseButtonHeld(MouseButton::Right);
    const bool mobile = Engine::Platform::Platform::Current().Kind() == Engine::Platform::PlatformKind::Mobile;
    RotationInput(mobile);
    ZoomInput(mobile);
    // Must follow ZoomInput, which decides whether this frame's two-finger motion is a pinch.
    if (!zoomInProcess) MovementInput(mobile);
    if (checkInput) TapTest(mobile);
    // Updated last, since the handlers above compare it with primaryHeld to detect the frame of
    // release.
    primaryWasHeld = primaryHeld;
}

// Like the other input handlers, it dereferences the world without a test and relies on OnFrame
// having checked it.
void FixedCamera::RotationInput(bool mobile) {
    const InputSystem& input = InputSystem::Of(*GetWorld());
    if (mobile) {
        // A single touch that rests changes neither flag, so checkInput keeps its earlier value
        // and lifting the finger can still be a tap. Once a drag ends, the first frame without a
        // single touch clears inMove and the following one allows taps again.
        if (input.TouchCount() == 1) {
            const Engine::Input::Touch touch = input.GetTouch(0);
            if (rect.Contains(touch.position) && CheckRotateAndMovement(touch.deltaPosition)) {
                checkInput = false;
                inMove = true;
            }
        } else if (inMove) {
            checkInput = false;
            inMove = false;
        } else {
            checkInput = true;
        }
        return;
    }
    const glm::vec2 pointer = input.MousePosition();
    if (!rect.Contains(pointer)) return;
    if (primaryHeld && !secondaryHeld) {
        if (CheckRotateAndMovement(pointer - oldMousePosition)) {
            inMove = true;
            checkInput = false;
        }
    } else if (!inMove) {
        checkInput = true;
    } else {
        // On the frame a drag is released, inMove is cleared but checkInput stays false, so
        // TapTest does not take the end of the drag for a click. A press without movement never
        // set inMove and reaches the branch above instead.
        if (primaryWasHeld && !primaryHeld) inMove = false;
        checkInput = false;
    }
    oldMousePosition = pointer;
}

bool FixedCamera::CheckRotateAndMovement(glm::vec2 delta) {
    if (glm::length(delta) < 0.1f) return false;
    Engine::SceneObject* rig = Owner();
    // The larger component wins, so one frame either turns the rig or acts vertically, not both.
    if (std::abs(delta.x) > std::abs(delta.y)) {
        glm::vec3 angles = CameraMath::LocalEuler(rig);
        angles.y += delta.x * FrameTime() * rotationSpeed;
        CameraMath::SetLocalEuler(rig, angles);
    } else if (swipeRotate) {
        swipeConstraints.Set(swipeConstraints.current + delta.y * FrameTime() * swipeSpeed);
        SetSwipe(swipeConstraints.current);
    } else {
        // Without tilting, a vertical move becomes a height step, but only if this one frame's
        // movement exceeds an eighth of the screen: 100 pixels at a height of 800.
        const float eighth = static_cast<float>(Engine::UI::Screen::Height() / 8);
        if (delta.y > eighth) Move(1);
        else if (delta.y < -eighth) Move(-1);
    }
    return true;
}

void FixedCamera::ZoomInput(bool mobile) {
    const InputSystem& input = InputSystem::Of(*GetWorld());
    if (mobile) {
        if (input.TouchCount() == 2) {
            checkInput = false;
            const float d = glm::distance(input.GetTouch(0).position, input.GetTouch(1).position);
            // The first frame of a pinch has no earlier distance, so it starts with a change of
            // zero and cannot make the zoom jump.
            if (!inZoom) oldDistance = d;
            inZoom = true;
            // The change is per frame: fingers going from 200 to 220 pixels apart zoom, while a
            // change of 10 is below CheckZoom's threshold and leaves the frame to panning.
            zoomInProcess = CheckZoom(d - oldDistance);
            oldDistance = d;
        } else {
            inZoom = false;
        }
        return;
    }
    // The factor brings wheel units to the scale of pixels; one unit gives 50, well over the
    // threshold of 15.
    if (CheckZoom(input.WheelDelta().y * 50.0f)) inZoom = true;
}

bool FixedCamera::CheckZoom(float delta) {
    if (std::abs(delta) < 15.0f) return false;
    zoomConstraints.Set(zoomConstraints.current + FrameTime() * delta * zoomSpeed);
    // Reads current back after Set, so the camera gets the value the constraints hold.
    SetZoom(zoomConstraints.current);
    return true;
}

void FixedCamera::MovementInput(bool mobile) {
    const InputSystem& input = InputSystem::Of(*GetWorld());
    if (mobile) {
        if (input.TouchCount() != 2) return;
        checkInput = false;
        inMove = true;
        // The average of both fingers, negated so that the camera moves against them: movements of
        // 10 and 20 to the right give -15.
        const glm::vec2 v = -(input.GetTouch(0).deltaPosition + input.GetTouch(1).deltaPosition) / 2.0f;
        Pan(glm::vec3(v.x, 0.0f, v.y));
        return;
    }
    if (!primaryHeld || !secondaryHeld) return;
    checkInput = false;
    inMove = true;
    Pan(glm::vec3(input.GetAxis("Mouse_X"), 0.0f, input.GetAxis("Mouse_Y")) * 50.0f);
}

void FixedCamera::Pan(glm::vec3 direction) {
    Engine::Camera* view = camera.Get();
    // Turned by the view's rotation so that panning follows what the user sees.
    const glm::vec3 world = view ? view->Owner()->Rotation() * direction : direction;
    // Faster when zoomed in; never changes the height.
    const glm::vec3 v = world * FrameTime() * movementSpeed * (1.0f - 0.5f * zoomConstraints.Percent()) * 2.0f;
    // Dropping y shortens the forward part of a tilted view: at a pitch of 60 degrees half of it
    // remains. The speed factor computed above runs from 2 at Percent() 0 to 1 at Percent() 1.
    Owner()->SetPosition(Owner()->Position() + glm::vec3(v.x, 0.0f, v.z));
}

void FixedCamera::TapTest(bool mobile) {
    const InputSystem& input = InputSystem::Of(*GetWorld());
    if (mobile) {
        if (input.TouchCount() != 1 || input.GetTouch(0).phase != Engine::Platform::TouchPhase::Ended) return;
        position = input.GetTouch(0).position;
    } else {
        // A click is taken on release, when the button was held last frame and is up now.
        if (!primaryWasHeld || primaryHeld) return;
        position = input.MousePosition();
    }
    if (!rect.Contains(position)) return;
    Engine::Camera* view = camera.Get();
    if (!view) return;
    ray = view->ScreenPointToRay(glm::vec3(position, 0.0f));
    // Cleared so that a miss does not leave the previous tap's hit in the field.
    hit = Engine::RaycastHit();
    if (!Engine::Physics::Raycast(ray.origin, ray.direction, hit, cast, mask)) return;
    Engine::SceneObject* object = hit.GetObject();
    // Other objects still stop the ray, so one lying in front of a cube or field swallows the tap.
    if (!object || (object->Tag() != "Cube" && object->Tag() != "Field")) return;
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::Hit, {hit.point, object});
}

Engine::Routine FixedCamera::Step(FixedCamera* self, int direction) {
    Engine::SceneObject* rig = self->Owner();
    glm::vec3 p = rig->LocalPosition();
    // The rig never steps below height 0.
    if (direction < 0 && p.y < 1.0f) co_return;
    const glm::vec3 goal = p + glm::vec3(0.0f, static_cast<float>(direction), 0.0f);
    // Each pass covers a fraction of the remaining distance, so the movement slows and would
    // approach the goal without landing on it; hence the 0.05 cutoff.
    while (glm::distance(p, goal) > 0.05f) {
        p = CameraMath::Slerp(p, goal, self->upSpeed * FrameTime());
        rig->SetLocalPosition(p);
        co_await Engine::NextFrame{};
    }
    // Snapping to the exact goal keeps the remainder from adding up over many steps. The UI is
    // told after arrival, and a refused downward step sends nothing.
    rig->SetLocalPosition(goal);
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::Movement, {direction});
}

} // namespace Qorv
