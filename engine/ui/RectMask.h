#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace Engine::UI {

/// Clips what its object's children draw, and where the pointer can hit them, to its object's
/// rectangle on the screen (the viewport of a scroll view). Nested masks clip to what they share.
/// The rectangle is the axis-aligned screen bounds of the object, so a rotated mask clips to its
/// bounds.
class RectMask final : public Behaviour {
public:
    /// Designer fields: none.
    void DeclareFields(FieldVisitor&) {}

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Engine::UI
