/*
 * Runs a label that floats at a unit's pivot, showing its name in the team colour, flashing on
 * hits and following highlight, death and respawn. Initialize binds the label to its target and
 * subscribes to two sources: the unit itself, for hit points and respawn, and the UI service, for
 * hits and highlights. Reaction tells them apart and passes the unit's news to UnitNews.
 * Visibility rests on alwaysShow and down together, so a change to one path must respect the
 * other.
 */
#include "editions/shooter/login/LoginContext.h"

#include "action/units/contracts/ITeamManager.h"
#include "action/weapons/contracts/IDamageHandler.h"
#include "action/weapons/contracts/IHighlightable.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "data/settings/Clamper.h"
#include "editions/shooter/ShooterService.h"
#include "editions/shooter/battle/labels/HitPointsContext.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

#include <glm/glm.hpp>

namespace Qorv::UI {

std::string LoginContext::Description() const {
    Engine::UI::RectTransform* rect = RectTransform();
    return "[LoginContext] " + (rect ? rect->Owner()->Name() : std::string("NULL"));
}

void LoginContext::Initialize(const MessageParameters& parameters) {
    SetTarget(ExtensionMethods::Get<IHighlightable*>(parameters, 0));
    if (auto* unit = ExtensionMethods::Get<IDamageHandler*>(parameters, 0)) {
        if (auto* bar = Owner()->GetComponent<HitPointsContext>()) bar->Init(unit);
        // The former unit is unsubscribed before handler is overwritten; afterwards its pointer
        // would be lost and it would go on sending its news here.
        if (IDamageHandler* previous = handler.Get(); previous && previous != unit) previous->RemoveSubscriber(this);
        handler.Reset(unit);
        unit->AddSubscriber(this);
    }
    alwaysShow = ExtensionMethods::Get<bool>(parameters, 0);
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    // Hidden until highlighted. With alwaysShow the object's active state is left as it was.
    if (!alwaysShow) Owner()->SetActive(false);
}

void LoginContext::SetTarget(IHighlightable* value) {
    // A null value clears both the highlight reference and the followed pivot, but leaves the
    // label's last text in place.
    highlightable.Reset(value);
    if (!value) {
        ItemContext::SetTarget(nullptr);
        return;
    }
    ItemContext::SetTarget(value->Pivot());
    if (Engine::UI::Text* text = label.Get()) {
        text->SetText(Engine::UI::EscapeRichText(value->Label()));
        // White is the fallback when there is no team service.
        Engine::UI::Color colour(1.0f);
        if (auto* teams = ShooterService<ITeamManager>(Qorv::StaticType::TeamManager)) colour = teams->GetColor(value->Team());
        text->SetColor(colour);
    }
}

void LoginContext::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    // The unit's own hit points never pass the router: a Clamper marks its news.
    if (message == Qorv::Message::Respawn ||
        (message == Qorv::Message::Hit && parameters.FindValue(&ParameterDetail::TypeOf<Clamper>, 0))) {
        UnitNews(message, parameters);
        return;
    }
    // A Hit that gets this far carries no Clamper; it names the struck scene object instead.
    switch (message) {
    case Qorv::Message::Hit:
        // A second flash must not start during the first: it would remember a half-white colour as
        // the original and end on it.
        if (animationHit.IsRunning() || !Owner()->ActiveInHierarchy() || !label.Get()) break;
        if (!HitsTarget(ExtensionMethods::Get<Engine::SceneObject*>(parameters, 0))) break;
        Engine::Log::Info(Owner()->Name() + " start animation hit!", this);
        animationHit = StartRoutine(Flash(Engine::Ref<LoginContext>(this), HitFlashTime));
        break;
    case Qorv::Message::Highlighted: {
        if (alwaysShow) break;
        IHighlightable* highlighted = ExtensionMethods::Get<IHighlightable*>(parameters, 0);
        IHighlightable* own = highlightable.Get();
        // Compared by identity, so highlighting one unit hides the labels of the others, and a
        // null highlight hides this one too. A unit that is down stays hidden even when
        // highlighted.
        const bool show = highlighted && highlighted == own && !down;
        Engine::Log::Info(ExtensionMethods::Format("{0}::Highlighted - {1}, {2} (3)", Owner()->Name(), show,
                                                   highlighted ? highlighted->Label() : std::string("NULL"),
                                                   own ? own->Label() : std::string("NULL")),
                          this);
        Owner()->SetActive(show);
        break;
    }
    default: break;
    }
}

void LoginContext::UnitNews(Qorv::Message message, const MessageParameters& parameters) {
    const bool wasDown = down;
    // A hit counts as death when its Clamper is at the minimum. Respawn always gives false, and
    // the Clamper is then not read.
    down = message == Qorv::Message::Hit && ExtensionMethods::Get<Clamper>(parameters, 0).Minimum();
    // Without a change of state the visibility must stay untouched: an ordinary hit would
    // otherwise hide a label that is showing because of a highlight.
    if (down == wasDown) return;
    // Back from the dead, a label shown only on highlight waits for the next one.
    Owner()->SetActive(!down && alwaysShow && ItemContext::Target());
}

// Fades the text to white over about time seconds and back over about the same again. It is static
// and holds a Ref, so it can notice that the label has gone.
Engine::Routine LoginContext::Flash(Engine::Ref<LoginContext> self, float time) {
    Engine::UI::Text* text = self.Get() ? self.Get()->label.Get() : nullptr;
    if (!text || time <= 0.0f) co_return;
    const Engine::UI::Color remembered = text->GetColor();
    const Engine::UI::Color white(1.0f);
    double elapsed = 0.0;
    while (elapsed < time) {
        const double dt = Engine::Time::DeltaTime();
        elapsed += dt;
        // Each step mixes from the current colour, so the approach slows down and does not quite
        // arrive. With time 1 and frames of 0.25, a channel at 0 goes 0.25, 0.44, 0.58, 0.68; the
        // assignment after the loop closes the gap.
        text->SetColor(glm::mix(text->GetColor(), white, static_cast<float>(dt / time)));
        co_await Engine::NextFrame{};
        // Label or text may be destroyed between frames, so the pointer is fetched again after
        // every wait.
        if (!(text = self.Get() ? self.Get()->label.Get() : nullptr)) co_return;
    }
    text->SetColor(white);
    // Counts the same elapsed value back down, so the way back takes about as long as the way in.
    while (elapsed > 0.0) {
        const double dt = Engine::Time::DeltaTime();
        elapsed -= dt;
        text->SetColor(glm::mix(text->GetColor(), remembered, static_cast<float>(dt / time)));
        co_await Engine::NextFrame{};
        if (!(text = self.Get() ? self.Get()->label.Get() : nullptr)) co_return;
    }
    // Sets the exact starting colour, which the mixing only approaches; repeated flashes would
    // otherwise drift towards white.
    text->SetColor(remembered);
}

bool LoginContext::HitsTarget(const Engine::SceneObject* hit) const {
    // A hit that names no object counts as a hit on this label's unit.
    if (!hit) return true;
    // The hit names the unit's object; the label knows the unit by its pivot, on or under it.
    for (const Engine::SceneObject* at = ItemContext::Target(); at; at = at->Parent())
        if (at == hit) return true;
    // Covers a pivot that is missing or lies outside the struck object's tree: the highlightable,
    // if it is a component, is compared by its owner.
    auto* own = dynamic_cast<const Engine::Component*>(highlightable.Get());
    return own && own->Owner() == hit;
}

void LoginContext::DestroySelf() {
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

void LoginContext::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this);
    // The unit may already be gone, in which case there is nothing to unsubscribe from.
    if (IDamageHandler* unit = handler.Get()) unit->RemoveSubscriber(this);
}

} // namespace Qorv::UI
