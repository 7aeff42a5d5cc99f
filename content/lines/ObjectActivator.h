#pragma once

#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

#include <string>

namespace Qorv::EFFECTS {

/// Shows its object only while the fire button is held: Message::Button with ButtonKey::Fire1 as
/// its first key activates the object on Down and Press and deactivates it on Up; other keys and
/// messages do nothing. When it starts it subscribes to every sender on `weaponBehavior` (when
/// set) and hides its object.
///
/// Designer field: "weaponBehavior" (the weapon's object; optional).
class ObjectActivator : public SceneBehaviourBase, public ISubscriber {
public:
    Engine::Ref<Engine::SceneObject> weaponBehavior;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, weaponBehavior); }

    std::string Description() const override { return Owner() ? Owner()->Name() : std::string(); }
    void SetDescription(const std::string& value) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// Sets its object active or inactive.
    void Enable(bool value);

protected:
    void OnStarted() override;
    void OnDestroyed() override;
};

} // namespace Qorv::EFFECTS
