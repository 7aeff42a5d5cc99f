#pragma once

#include "action/units/cameras/CameraBehaviour.h"
#include "action/units/contracts/CameraMode.h"
#include "core/types/Page.h"
#include "data/settings/Clamper.h"
#include "engine/Routine.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace Qorv {

/// The follow camera of the top-down editions. The rig (`transform`) turns about the vertical axis
/// and glides towards its target, pushed ahead by the movement and look sticks; the camera's parent
/// holds the pitch; the camera itself carries the zoom (its local depth in perspective, its
/// orthographic size otherwise) and, in shop pages, a lower height. The framing follows the UI
/// page: the base pages look down at 45 degrees (an orthographic rig at a random quarter turn), the
/// shop pages look at the unit from the front at 25 degrees and let a finger on the upper half of
/// the screen turn the rig.
///
/// Its target: the game manager's current unit when it starts, then the transform of each
/// Message::Choose and of SetTarget. It hears Axis (the dictionary form), Choose, SetPage, Zoom (a
/// fraction: broadcasts ZoomPercent [true] or [false] to its own subscribers when the fraction
/// crosses one half) and SwitchCamera (the next projection).
class TopDownCamera : public CameraBehaviour {
public:
    /// Follow rate: the rig moves by spherical interpolation with factor frame time x speed.
    float speed = 10.0f;
    /// Degrees of yaw per pixel of touch movement per second in shop pages.
    float rotationSpeed = 50.0f;
    /// What the rig follows.
    Engine::Ref<Engine::SceneObject> target;
    /// How far the stick input pushes the follow point ahead of the target.
    float offset = 2.5f;
    /// Perspective zoom: the camera's local depth.
    Clamper zoomConstraints{-30.0f, -18.0f, -18.0f};
    /// Orthographic zoom: the orthographic size.
    Clamper zoomOrtographic{10.0f, 10.0f, 30.0f};
    CameraMode defaultMode = CameraMode::Ortographic45;
    /// Culling masks outside and in shop pages.
    int32_t mainCullingMask = -1;
    int32_t shopCullingMask = -1;
    /// Where touches turn the rig in shop pages (set at start: the upper half of the screen).
    Engine::UI::Rect rectInput;
    /// Zoom fractions of the shop page and of the equipment and inventory pages.
    float shopZoom = -0.34f;
    float effectsZoom = -0.34f;
    /// The camera's local height in shop pages.
    float shopY = -1.3f;
    /// Yaw offsets, one picked at random on the base pages of an orthographic rig.
    std::vector<float> randomY{90.0f, -90.0f, 180.0f, 0.0f};

    void DeclareFields(Engine::FieldVisitor& v) {
        CameraBehaviour::DeclareFields(v);
        QORV_FIELD(v, speed);
        QORV_FIELD(v, rotationSpeed);
        QORV_FIELD(v, target);
        QORV_FIELD(v, offset);
        QORV_FIELD(v, zoomConstraints);
        QORV_FIELD(v, zoomOrtographic);
        QORV_FIELD(v, defaultMode);
        QORV_FIELD(v, mainCullingMask);
        QORV_FIELD(v, shopCullingMask);
        QORV_FIELD(v, shopZoom);
        QORV_FIELD(v, effectsZoom);
        QORV_FIELD(v, shopY);
        QORV_FIELD(v, randomY);
    }

    /// A null target stops the following.
    void SetTarget(Engine::SceneObject* value) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// The ray from the camera through the pointer's screen position.
    Engine::Ray GetRay() const override;

    /// Stops the running zoom and starts the one of the current projection towards the fraction
    /// (not clamped: a negative fraction reaches below the minimum).
    void SetZoom(float percent);
    /// Orthographic for every mode but Perspective, with its near plane, pitch and yaw.
    void ChangeMode(CameraMode value);
    /// The next mode: Perspective, Ortographic90, Ortographic45, Perspective.
    void SwitchMode();

    CameraMode Mode() const { return mode; }
    Qorv::Page LastPage() const { return page; }
    bool InShop() const { return inShop; }
    /// The last fraction that crossed one half (-1 before any).
    float LastZoom() const { return zoom; }
    /// The current follow point and rig angles.
    glm::vec3 Point() const { return point; }
    glm::vec3 EulerAngles() const { return eulerAngles; }
    bool Zooming() const { return zoomRoutine.IsRunning(); }

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    static Engine::Routine ZoomOrtographic(TopDownCamera* self, float percent);
    static Engine::Routine ZoomPerspective(TopDownCamera* self, float percent);

    Engine::SceneObject* CameraObject() const;
    Engine::SceneObject* PitchParent() const;
    void ApplyEuler();
    void FramePage();

    glm::vec2 axisLeft{0.0f};
    glm::vec2 axisRight{0.0f};
    glm::vec3 axisDelta{0.0f};
    glm::vec3 point{0.0f};
    glm::vec3 additional{0.0f};
    CameraMode mode = CameraMode::Perspective;
    Engine::RoutineHandle zoomRoutine;
    glm::vec3 eulerAngles{0.0f};
    Qorv::Page page = Qorv::Page::Base;
    float axisX = 0.0f;
    float axisY = 0.0f;
    bool inShop = false;
    float zoom = -1.0f;
};

} // namespace Qorv
