/*
 * Waits on the Input service for the first movement, then fades its panel out and destroys the
 * panel's object. Reaction filters the messages through Moves and starts the Fade routine;
 * `fading` is set there and not cleared again, so only one routine runs. Fade takes one step a
 * frame and reaches the panel only through a Ref.
 */
#include "editions/shooter/battle/hud/PanelControls.h"

#include "action/units/Axis.h"
#include "action/units/AxisDictionary.h"
#include "core/registry/ExtensionsBase.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace Qorv::UI {

namespace {

bool Moves(const MessageParameters& parameters) {
    // A dictionary settles the answer by itself: with both axes at 0 or absent the result is
    // false, and the [Axis, value] form is not tried.
    if (const AxisDictionary* axes = ExtensionMethods::Get<AxisDictionary*>(parameters, 0)) {
        for (int axis : {0, 1})
            if (auto found = axes->find(axis); found != axes->end() && found->second != 0.0f) return true;
        return false;
    }
    // An input service set to one message an axis sends [Axis, value].
    if (!parameters.FindValue(&ParameterDetail::TypeOf<Axis>, 0)) return false;
    const Axis axis = ExtensionMethods::Get<Axis>(parameters, 0);
    return (axis == Axis::Horizontal || axis == Axis::Vertical) && ExtensionMethods::Get<float>(parameters, 0) != 0.0f;
}

} // namespace

void PanelControls::OnStarted() { ExtensionsBase::AddSubscriber(Qorv::StaticType::Input, this); }

void PanelControls::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::Input, this); }

void PanelControls::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::Axis || fading || !Moves(parameters)) return;
    // Tested before `fading` is set, so movement while the panel is inactive or disabled does not
    // use up the one fade.
    if (!IsActiveAndEnabled()) return;
    fading = true;
    StartRoutine(Fade(Engine::Ref<PanelControls>(this)));
}

Engine::Routine PanelControls::Fade(Engine::Ref<PanelControls> self) {
    // The Ref is asked again after each wait, because the panel may be destroyed between two
    // frames; the routine then simply ends.
    while (PanelControls* panel = self.Get()) {
        Engine::UI::CanvasGroup* group = panel->canvasGroup.Get();
        // Without a canvas group there is nothing to fade, so the object goes on the first pass.
        if (!group || group->Alpha() <= 0.0f) {
            if (Engine::World* world = panel->GetWorld()) world->Destroy(panel->Owner());
            co_return;
        }
        // Alpha loses 1 per second: from 1, with frames of 0.02 s, it takes about 50 steps.
        group->SetAlpha(group->Alpha() - static_cast<float>(Engine::Time::DeltaTime()));
        co_await Engine::NextFrame{};
    }
}

} // namespace Qorv::UI
