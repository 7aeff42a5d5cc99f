#pragma once

#include "action/weapons/contracts/IHighlightableObject.h"
#include "action/weapons/contracts/IInteractiveBehaviour.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/bus/SubscriberSender.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <string>

namespace Qorv::INTERACTIVES {

/// Something in the world the controlled unit can use. While interactable it is listed with the
/// interactives service (StaticType::InteractiveContainer), once however often it is made
/// interactable; Use sends Message::Use with the player id to its subscribers (its reactors, and the unit
/// controller of a unit it sits on). Designer field: "interactable" (true). The highlight is the
/// object's IHighlightableObject when none was set.
class InteractiveBehavior : public SceneBehaviourBase, public SubscriberSender, public IInteractiveBehaviour {
public:
    bool interactable = true;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, interactable); }

    /// "[InteractiveBehavior] " + the object's name.
    std::string Description() const override { return "[InteractiveBehavior] " + Name(); }
    void SetDescription(const std::string&) override {}

    std::string Name() const override { return Engine::Behaviour::Name(); }
    Engine::SceneObject* Transform() const override { return Owner(); }
    bool Interactable() const override { return interactable; }
    /// Stores the value; listed with the service when it turns on, withdrawn when it turns off.
    void SetInteractable(bool value) override;
    void Use(int playerId) override;
    /// Passes the value to the highlight, when there is one.
    void SetHighlighted(bool value) override;

    void SetHighligter(IHighlightableObject* value) { highligter.Reset(value); }
    IHighlightableObject* Highligter() const { return highligter.Get(); }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Engine::Ref<IHighlightableObject> highligter;
    // Listed with the service now: a second "on" must not list it twice.
    bool listed = false;
};

} // namespace Qorv::INTERACTIVES
