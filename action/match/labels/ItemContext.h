#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/cameras/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/UIBase.h"

#include <glm/glm.hpp>

namespace Engine {
class SceneObject;
}

namespace Qorv::UI {

/// Base of the HUD items that stand over a point of the 3D world: damage numbers, name labels,
/// context buttons, countdowns. Every frame while it has a target it projects the target's position
/// plus localOffset through the camera onto the canvas (screen pixels over the scaler's factor, so
/// canvas units from the canvas's bottom-left corner) and moves there: at once when the point is
/// more than JumpDistance canvas units away (a respawn, a camera cut), else a blend of
/// FollowSpeed x frame time towards it; a step of MinStep or less is not taken. With a canvas group
/// it fades by the angle between the camera's view and the target: 1 straight ahead, 0 at 90
/// degrees and beyond. A target behind the camera is not projected (it would come out mirrored):
/// the item stays where it is and is hidden (through its canvas group, or a group of its own when it
/// has none) until the target is in front again.
///
/// The item's object is active exactly while a target is set; a target destroyed meanwhile hides
/// it too. A missing camera is taken from the main camera service, a missing scaler found on the
/// item's root canvas (else anywhere in the scene), each costing the first placement a frame; with
/// no scaler at all the root canvas's own scale factor turns pixels into canvas units. The
/// item moves by its anchored position, so the objects between it and its canvas must not be
/// scaled.
///
/// Designer fields after UIBase's: "localOffset", "canvasGroup", "mainCamera", "canvasScaler",
/// "target".
class ItemContext : public UIBase {
public:
    /// Canvas units beyond which the item jumps to its target's point instead of sliding.
    static constexpr float JumpDistance = 200.0f;
    /// The share of the way a frame's blend takes, per second of frame time.
    static constexpr float FollowSpeed = 15.0f;
    /// Canvas units a move must exceed to be taken.
    static constexpr float MinStep = 0.25f;

    glm::vec3 localOffset{0.0f, 1.0f, 0.0f};
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::UI::CanvasScaler> canvasScaler;
    Engine::Ref<Engine::SceneObject> target;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, localOffset);
        QORV_FIELD(v, canvasGroup);
        QORV_FIELD(v, mainCamera);
        QORV_FIELD(v, canvasScaler);
        QORV_FIELD(v, target);
    }

    /// Follows the object from now on (its object becomes active); nullptr hides the item.
    virtual void SetTarget(Engine::SceneObject* value);
    Engine::SceneObject* Target() const { return target.Get(); }

    /// The fade for an angle in degrees between the view and the target: clamp(1 - angle / 90, 0, 1).
    static float AlphaForAngle(float degrees);
    /// Where the item stands, in canvas units from the canvas's bottom-left corner.
    glm::vec2 Position();
    /// True while its target is behind the camera.
    bool HiddenBehind() const { return hiddenBehind; }

protected:
    void OnFrame() override;

    /// The camera and the scaler, taking what is missing; false when one was missing. As the
    /// frame does it, one missing piece is taken per call; with bothNow both are.
    bool FindViewAndScaler(bool bothNow = false);
    /// The canvas point of a world point; false when the point is behind the camera (or nothing
    /// can project it).
    bool ToCanvas(glm::vec3 world, glm::vec2& point) const;
    /// Moves the item to a canvas point at once.
    void PlaceAt(glm::vec2 point);
    /// The target was destroyed: the item is taken off the screen (its object deactivated).
    virtual void TargetLost();

private:
    void Follow(Engine::SceneObject& followed);
    void Fade(const Engine::SceneObject& followed);
    void HideBehind(bool hide);
    float CanvasFactor() const;

    glm::vec2 position{0.0f};
    bool positionKnown = false;
    bool hiddenBehind = false;
    bool scalerLooked = false;
    // The group that hides an item without a canvas group of its own while its target is behind.
    Engine::Ref<Engine::UI::CanvasGroup> hidingGroup;
};

} // namespace Qorv::UI
