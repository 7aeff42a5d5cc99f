#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace Qorv::UI {

/// Turns the pointer going down and up over its object (or a child that the pointer hits) into
/// two UI events, each with the calls a template binds and the listeners code adds. The up event
/// reaches the object the pointer went down on, wherever the pointer is then.
///
/// Designer fields: "onPointerDown", "onPointerUp" (persistent calls).
class PointerTrigger : public Engine::Behaviour,
                       public Engine::UI::IPointerDownHandler,
                       public Engine::UI::IPointerUpHandler {
public:
    PointerTrigger() {
        onPointerDown.SetOwner(this);
        onPointerUp.SetOwner(this);
    }

    Engine::UI::UIEvent<>& OnPointerDownEvent() { return onPointerDown; }
    Engine::UI::UIEvent<>& OnPointerUpEvent() { return onPointerUp; }

    void OnPointerDown(Engine::UI::PointerEventData&) override { onPointerDown.Invoke(); }
    void OnPointerUp(Engine::UI::PointerEventData&) override { onPointerUp.Invoke(); }

    void DeclareFields(Engine::FieldVisitor& v) {
        v.Field("onPointerDown", onPointerDown.PersistentCalls());
        v.Field("onPointerUp", onPointerUp.PersistentCalls());
    }

private:
    Engine::UI::UIEvent<> onPointerDown;
    Engine::UI::UIEvent<> onPointerUp;
};

} // namespace Qorv::UI
