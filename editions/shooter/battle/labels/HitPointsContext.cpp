/*
 * Keeps a fill bar in step with one damage handler at a time. Init leaves the former handler,
 * stores the new one and subscribes to it; Hit and Respawn messages then set the bar through
 * SetFill, until OnDestroyed ends the subscription.
 */
#include "editions/shooter/battle/labels/HitPointsContext.h"

#include "action/weapons/contracts/IDamageHandler.h"
#include "data/settings/Clamper.h"
#include "engine/SceneObject.h"

namespace Qorv::UI {

std::string HitPointsContext::Description() const { return "[HitPointsContext] " + Name(); }

void HitPointsContext::Init(IDamageHandler* value) {
    if (!value) return;
    // The former handler is left before its Ref is overwritten; otherwise its hits would go on
    // moving this bar.
    if (IDamageHandler* previous = handler.Get(); previous && previous != value) previous->RemoveSubscriber(this);
    handler.Reset(value);
    SetFill(1.0f);
    Owner()->SetName("Info_Item(" + value->Description() + ")");
    value->AddSubscriber(this);
}

void HitPointsContext::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message == Qorv::Message::Respawn) {
        SetFill(1.0f);
        return;
    }
    if (message != Qorv::Message::Hit) return;
    // The hit layouts without the unit's hit points (a damage amount, an impact) leave the bar.
    if (!parameters.FindValue(&ParameterDetail::TypeOf<Clamper>, 0)) return;
    // The clamper carries the whole state, not a difference, so the bar is set outright and does
    // not depend on earlier hits.
    SetFill(ExtensionMethods::Get<Clamper>(parameters, 0).Percent());
}

float HitPointsContext::Fill() const {
    const Engine::UI::Image* bar = hp.Get();
    return bar ? bar->FillAmount() : 1.0f;
}

void HitPointsContext::SetFill(float value) {
    if (Engine::UI::Image* bar = hp.Get()) bar->SetFillAmount(value);
}

void HitPointsContext::OnDestroyed() {
    // If the handler went first, the Ref gives null and there is nothing to leave.
    if (IDamageHandler* source = handler.Get()) source->RemoveSubscriber(this);
}

} // namespace Qorv::UI
