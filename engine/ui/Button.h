#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine::UI {

/// A control that runs its click event when the player clicks it (pointer down and up on it with
/// the primary button, without dragging away) while it is active and interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Button() { onClick.SetOwner(this); }

    /// The click event: persistent calls of the template, then listeners added by code.
    UIEvent<>& OnClick() { return onClick; }
    /// Clicks from code or from an input key: runs the click event when the button is active and
    /// interactable, like a click of the pointer; otherwise nothing happens. (OnClick().Invoke()
    /// runs the event whatever the state.)
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;

    /// Designer fields: those of a selectable, onClick (persistent calls).
    void DeclareFields(FieldVisitor& v) {
        DeclareSelectableFields(v);
        v.Field("onClick", onClick.PersistentCalls());
    }

private:
    UIEvent<> onClick;
};

} // namespace Engine::UI
