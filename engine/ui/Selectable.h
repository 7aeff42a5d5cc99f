#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/SelectionState.h"

namespace Engine::UI {

/// Base of the controls the player works (button, toggle, slider, dropdown, input field). It takes
/// input only while interactable: its own flag set and no enabled canvas group above it (or on its
/// object) that is not interactable. From the pointer events it keeps a selection state, and tints
/// its target graphic, when it has one, by that state's colour: the graphic's own colour is kept
/// as the base the tint multiplies, so code that sets the graphic's colour sets that base (the tint
/// goes over it again by the end of the frame). When it is disabled the graphic gets its own
/// colour back. Its own changes take effect at once; a canvas group that changes is seen at the
/// end of the frame.
class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    /// Its own interactable flag (default true).
    bool Interactable() const { return interactable; }
    /// Sets the flag; a control that stops being interactable stops being the selected object.
    void SetInteractable(bool value);
    /// Its flag and the canvas groups above: true when it takes input.
    bool IsInteractable() const;

    /// The graphic tinted by state, or nullptr (default none).
    Graphic* TargetGraphic() const { return targetGraphic.Get(); }
    /// Changes the graphic; the old one gets its own colour back.
    void SetTargetGraphic(Graphic* graphic);
    /// Tints of the states.
    const ColorBlock& Colors() const { return colors; }
    void SetColors(const ColorBlock& value);

    /// The state shown now.
    SelectionState CurrentSelectionState() const { return state; }
    /// The pointer is over it (or one of its children).
    bool IsPointerInside() const { return pointerInside; }
    /// The primary button went down on it and has not come up.
    bool IsPointerDown() const { return pointerDown; }

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    /// Designer fields: interactable, targetGraphic, colors.
    void DeclareFields(FieldVisitor& v) { DeclareSelectableFields(v); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;
    /// Subclasses declare these first in their own DeclareFields.
    void DeclareSelectableFields(FieldVisitor& v) {
        QORV_FIELD(v, interactable);
        QORV_FIELD(v, targetGraphic);
        QORV_FIELD(v, colors);
    }
    /// Works out the state again and tints the graphic when it changed.
    void EvaluateAndTransition();
    /// Stops being the event system's selected object, when it is.
    void Deselect();
    /// Called after the interactable flag or the canvas groups changed what IsInteractable says.
    virtual void OnInteractableChanged() {}

private:
    SelectionState ComputeState() const;
    void Tint(SelectionState value);
    // Gives the graphic its own colour back, when it still shows the tint written last.
    void RestoreGraphic();

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    SelectionState state = SelectionState::Normal;
    bool pointerInside = false;
    bool pointerDown = false;
    // What IsInteractable said at the last look, to see the flag or a canvas group change.
    bool lastInteractable = true;
    // The graphic's own colour and the colour last written over it.
    Ref<Graphic> tinted;
    Color baseColor{1.0f};
    Color written{1.0f};
};

} // namespace Engine::UI
