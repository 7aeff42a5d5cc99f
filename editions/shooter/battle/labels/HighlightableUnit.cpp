/*
 * Stands between a unit's hit points and the labels that listen to the unit. OnStarted binds the
 * hit points, subscribes to them and then announces the unit to the UI service; from then on
 * Reaction turns their Hit and Respawn messages into events for the unit's own listeners. Damage
 * and Die work the other way, from a caller into the hit points.
 */
#include "editions/shooter/battle/labels/HighlightableUnit.h"

#include "action/weapons/contracts/IDamageInfo.h"
#include "action/weapons/contracts/IHitPointsSystem.h"
#include "core/registry/ExtensionsBase.h"
#include "data/settings/Clamper.h"
#include "engine/SceneObject.h"

namespace Qorv::UI {

std::string HighlightableUnit::Description() const { return "[HighlightableUnit] " + Name(); }

std::string HighlightableUnit::Label() const { return label.empty() ? Owner()->Name() : label; }

Engine::SceneObject* HighlightableUnit::Pivot() const { return pivot.Get() ? pivot.Get() : Owner(); }

int HighlightableUnit::Team() const {
    const IHitPointsSystem* own = HitPoints();
    return own ? own->Team() : team;
}

// Searches the object's components while the stored Ref is empty, so Team, Damage and Die also
// work before OnStarted has bound it.
IHitPointsSystem* HighlightableUnit::HitPoints() const {
    if (IHitPointsSystem* own = hitPoints.Get()) return own;
    return Owner()->GetComponent<IHitPointsSystem>();
}

void HighlightableUnit::OnStarted() {
    if (IHitPointsSystem* own = HitPoints()) {
        // Reaction and OnDestroyed use this stored Ref alone, so the unit leaves the same hit
        // points that it joined.
        hitPoints.Reset(own);
        own->AddSubscriber(this);
    }
    // Sent even when the unit has no hit points. WindowIndicators reads both an IHighlightable and
    // an IDamageHandler from this message, and the unit is both.
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::HighlighlerCreated,
                             {static_cast<Engine::Object*>(this), alwaysShow, static_cast<Engine::Object*>(this)});
}

void HighlightableUnit::OnDestroyed() {
    if (IHitPointsSystem* own = hitPoints.Get()) own->RemoveSubscriber(this);
}

void HighlightableUnit::Reaction(Qorv::Message message, const MessageParameters&) {
    if (message == Qorv::Message::Respawn) {
        Event(Qorv::Message::Respawn, {});
        return;
    }
    if (message != Qorv::Message::Hit) return;
    IHitPointsSystem* own = hitPoints.Get();
    // Listeners get a clone, so nothing they do to it reaches the unit's real hit points. Without
    // a clamper the hit is not passed on.
    if (const Clamper* points = own ? own->HitPoints() : nullptr) Event(Qorv::Message::Hit, {points->Clone()});
}

void HighlightableUnit::Damage(IDamageInfo* info) {
    IHitPointsSystem* own = HitPoints();
    if (!info || !own) return;
    own->Damage(info->SourceId(), static_cast<int>(info->ColliderType()), info->Damage());
}

void HighlightableUnit::Die() {
    IHitPointsSystem* own = HitPoints();
    const Clamper* points = own ? own->HitPoints() : nullptr;
    // With 40 points and a minimum of 5 the damage is 35, which is just what is left. At or below
    // the minimum nothing is sent, so a second call on a dead unit does no more damage.
    if (points && points->current > points->min) own->Damage(-1, 0, points->current - points->min);
}

} // namespace Qorv::UI
