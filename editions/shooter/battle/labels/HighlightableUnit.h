#pragma once

#include "action/weapons/contracts/IDamageHandler.h"
#include "action/weapons/contracts/IHighlightable.h"
#include "core/bus/ISubscriber.h"
#include "core/bus/SubscriberSender.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <string>

namespace Qorv {
class IHitPointsSystem;
}

namespace Qorv::UI {

/// What the battle's labels know of a unit, on the unit's root object: its name (`label`, else the
/// object's name), the pivot its label stands over (`pivot`, else the unit itself), its team (its
/// hit points' team, else `team`) and its hit points. When it starts it asks the UI service for its
/// name label (HighlighlerCreated [this, alwaysShow, this]) and passes its hit points' news on to
/// its own listeners: each hit as Hit [a copy of the hit points], each respawn as Respawn. Damage
/// records go to the hit points. The crosshair's highlight only marks it (IsOn).
///
/// Designer fields: "label", "pivot", "team", "alwaysShow".
class HighlightableUnit : public SceneBehaviourBase, public SubscriberSender, public ISubscriber,
                          public IHighlightable, public IDamageHandler {
public:
    std::string label;
    Engine::Ref<Engine::SceneObject> pivot;
    int team = 0;
    bool alwaysShow = true;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, label);
        QORV_FIELD(v, pivot);
        QORV_FIELD(v, team);
        QORV_FIELD(v, alwaysShow);
    }

    /// "[HighlightableUnit] " + the object's name.
    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    // IHighlightable
    std::string Label() const override;
    Engine::SceneObject* Pivot() const override;
    int Team() const override;
    bool IsOn() const override { return highlighted; }
    void On(Engine::UI::Color) override { highlighted = true; }
    void Off() override { highlighted = false; }

    // IDamageHandler
    void Damage(IDamageInfo* info) override;
    /// Takes what hit points are left.
    void Die() override;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    IHitPointsSystem* HitPoints() const;

    Engine::Ref<IHitPointsSystem> hitPoints;
    bool highlighted = false;
};

} // namespace Qorv::UI
