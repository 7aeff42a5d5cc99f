#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {

/// Settings for a UI object and everything under it: an alpha that multiplies down the tree, whether
/// its pointer handlers take events (interactable), and whether its graphics stop the pointer
/// (blocks raycasts: when off the pointer passes through them to what lies below). A group that
/// ignores parent groups starts the chain afresh.
class CanvasGroup final : public Behaviour {
public:
    /// Opacity, clamped to [0, 1] (default 1).
    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    /// Pointer handlers under it take events (default true). Selectables read it too.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Its graphics stop the pointer (default true).
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value);
    /// Groups above it do not count (default false).
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    /// The alpha of every enabled group of the object and its parents multiplied.
    static float AlphaOf(const SceneObject* object);
    /// False when an enabled group of the object or its parents is not interactable.
    static bool IsInteractable(const SceneObject* object);
    /// False when an enabled group of the object or its parents does not block raycasts.
    static bool BlocksRaycastsOf(const SceneObject* object);

    /// Designer fields: alpha, interactable, blocksRaycasts, ignoreParentGroups.
    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, alpha);
        QORV_FIELD(v, interactable);
        QORV_FIELD(v, blocksRaycasts);
        QORV_FIELD(v, ignoreParentGroups);
    }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Changed();
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace Engine::UI
