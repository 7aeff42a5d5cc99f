/*
 * Starts up to three tween records and gathers their per-cycle ends into one callback list.
 * Playing, connecting and disconnecting all go through ForEachRecord, which skips absent records.
 */
#include "ui/tweens/TweenBehaviour.h"

#include "data/reference/DesignerPointer.h"
#include "engine/Log.h"

#include <string>

namespace Qorv::UI {

void TweenBehaviour::DeclareFields(Engine::FieldVisitor& v) {
    DeclarePointerField(v, "tweenScale", tweenScale);
    DeclarePointerField(v, "tweenPosition", tweenPosition);
    DeclarePointerField(v, "tweenColor", tweenColor);
    QORV_FIELD(v, tweenOnStart);
}

template <class F>
void TweenBehaviour::ForEachRecord(F&& f) {
    const Slot slots[] = {{tweenScale.get(), "tweenScale", &scaleEnd},
                          {tweenPosition.get(), "tweenPosition", &positionEnd},
                          {tweenColor.get(), "tweenColor", &colorEnd}};
    for (const Slot& slot : slots)
        if (slot.record) f(slot);
}

void TweenBehaviour::Tween() {
    ForEachRecord([this](const Slot& slot) {
        // A record that is not in use may refuse quietly; only a refusal by one in use is an
        // error.
        if (!slot.record->Play() && slot.record->Use())
            Engine::Log::Error("'" + Name() + "' can't start " + slot.name, Owner());
    });
}

void TweenBehaviour::OnEndTweenMethod() { OnEndTween.Invoke(); }

void TweenBehaviour::OnEnabled() {
    if (tweenOnStart) Tween();
    // The connected callbacks hold this reference, so they do nothing once the behaviour is gone.
    Engine::Ref<TweenBehaviour> self(this);
    ForEachRecord([&self](const Slot& slot) {
        *slot.end = slot.record->OnEndTween.Connect([self] {
            if (TweenBehaviour* behaviour = self.Get()) behaviour->OnEndTweenMethod();
        });
    });
}

void TweenBehaviour::OnDisabled() {
    // Disconnects before stopping, so nothing a stop sets off can reach OnEndTween.
    ForEachRecord([](const Slot& slot) {
        slot.end->Disconnect();
        slot.record->Stop();
    });
}

} // namespace Qorv::UI
