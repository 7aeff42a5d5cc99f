#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "core/bus/ISubscriber.h"
#include "data/settings/Clamper.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/cameras/Camera.h"
#include "engine/Routine.h"
#include "engine/cameras/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>

namespace Qorv {

/// The free camera over the block field. Its object is the rig: one finger (or the primary mouse
/// button) turns it (horizontal swipes: yaw; vertical ones: the pitch of `swipeTransform`, or with
/// `swipeRotate` off a one-level step), two fingers (or both mouse buttons) pan it on the ground
/// plane, a pinch (or the wheel) zooms the camera's local depth. Input counts only inside the
/// middle of the screen (the outer sixths and the bottom eighth are left to the UI). A tap that
/// is no drag casts a ray from the camera; when it meets an object tagged "Cube" or "Field" the
/// UI service receives Message::Hit [point, object]. The arrow buttons (Message::Button, Down)
/// step the rig one level up or down; a finished step sends the UI service Message::Movement
/// [direction]. It subscribes to the input service; it is not a main camera.
///
/// Designer fields: movementSpeed, zoomSpeed, zoomConstraints, upSpeed, rotationSpeed, swipeSpeed,
/// swipeConstraints, swipeTransform, cast, mask, camera, swipeRotate.
class FixedCamera : public SceneBehaviourBase, public ISubscriber {
public:
    float movementSpeed = 50.0f;
    float zoomSpeed = 50.0f;
    /// The camera's local depth.
    Clamper zoomConstraints{20.0f, 20.0f, 90.0f};
    /// Speed of the one-level step.
    float upSpeed = 10.0f;
    /// Yaw per pixel of horizontal swipe per second.
    float rotationSpeed = 10.0f;
    /// Pitch per pixel of vertical swipe per second.
    float swipeSpeed = 10.0f;
    /// Pitch of swipeTransform in degrees.
    Clamper swipeConstraints{20.0f, 40.0f, 70.0f};
    /// The pitch joint.
    Engine::Ref<Engine::SceneObject> swipeTransform;
    /// Length of the tap ray.
    float cast = 250.0f;
    /// Layers the tap ray meets.
    int32_t mask = 0;
    /// The view camera (a child of the rig).
    Engine::Ref<Engine::Camera> camera;
    /// Vertical swipes change the pitch (true) or step levels.
    bool swipeRotate = true;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, movementSpeed);
        QORV_FIELD(v, zoomSpeed);
        QORV_FIELD(v, zoomConstraints);
        QORV_FIELD(v, upSpeed);
        QORV_FIELD(v, rotationSpeed);
        QORV_FIELD(v, swipeSpeed);
        QORV_FIELD(v, swipeConstraints);
        QORV_FIELD(v, swipeTransform);
        QORV_FIELD(v, cast);
        QORV_FIELD(v, mask);
        QORV_FIELD(v, camera);
        QORV_FIELD(v, swipeRotate);
    }

    /// As set, or "[FixedCamera] " + the object's name.
    std::string Description() const override;
    void SetDescription(const std::string& value) override { description = value; }
    /// Button Down: LeftArrow steps down, RightArrow steps up.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    bool SwipeRotate() const { return swipeRotate; }
    void SetSwipeRotate(bool value) { swipeRotate = value; }
    /// Starts the one-level step unless one runs.
    void Move(int direction);
    /// The camera's local depth.
    void SetZoom(float value);
    /// The local pitch of swipeTransform (yaw and roll kept).
    void SetSwipe(float angle);

    /// The input area of the last frame.
    Engine::UI::Rect InputRect() const { return rect; }
    bool CheckInput() const { return checkInput; }
    bool InMove() const { return inMove; }
    bool InZoom() const { return inZoom; }
    bool Stepping() const { return moveRoutine.IsRunning(); }
    /// The last tap ray and what it met.
    Engine::Ray LastRay() const { return ray; }
    const Engine::RaycastHit& LastHit() const { return hit; }

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    static Engine::Routine Step(FixedCamera* self, int direction);
    bool CheckRotateAndMovement(glm::vec2 delta);
    bool CheckZoom(float delta);
    void Pan(glm::vec3 direction);
    void RotationInput(bool mobile);
    void ZoomInput(bool mobile);
    void MovementInput(bool mobile);
    void TapTest(bool mobile);

    bool checkInput = true;
    bool inMove = false;
    bool inZoom = false;
    Engine::UI::Rect rect;
    float oldDistance = 0.0f;
    Engine::Ray ray;
    Engine::RaycastHit hit;
    Engine::RoutineHandle moveRoutine;
    glm::vec2 oldMousePosition{0.0f};
    glm::vec2 position{0.0f};
    bool zoomInProcess = false;
    std::string description;
    // The primary and secondary mouse buttons this frame, and the primary in the last one.
    bool primaryHeld = false;
    bool secondaryHeld = false;
    bool primaryWasHeld = false;
};

} // namespace Qorv
