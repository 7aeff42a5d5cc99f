#pragma once

#include "action/weapons/contracts/BuffInteractorType.h"
#include "action/weapons/contracts/IBuffInteractor.h"
#include "core/bus/ISubscriber.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/bus/SubscriberSender.h"
#include "engine/Fields.h"

#include <string>

namespace Qorv {

class IImpact;
class ISettingsContainer;

/// Where a pick-up's impact meets a unit or a weapon: the impact starts on the object's settings
/// and the subscribers hear Message::ImpactApplied. Description "[BuffInteractor] " + the object's
/// name. Designer field: "interactorType".
class BuffInteractor : public SceneBehaviourBase, public SubscriberSender, public IBuffInteractor {
public:
    void DeclareFields(Engine::FieldVisitor& v) { v.Field("interactorType", type); }

    BuffInteractorType Type() const override { return type; }
    void SetType(BuffInteractorType value) { type = value; }
    void Interact(IImpact* impact) override;

    std::string Description() const override { return "[BuffInteractor] " + Owner()->Name(); }
    void SetDescription(const std::string&) override {}
    /// A null subscriber is refused with the error "Subscriber is null! {Description}".
    void AddSubscriber(ISubscriber* subscriber) override;

private:
    BuffInteractorType type = BuffInteractorType::None;
    Engine::Ref<ISettingsContainer> container;
};

} // namespace Qorv
