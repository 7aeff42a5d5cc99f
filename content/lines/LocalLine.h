#pragma once

#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/effects/LineRenderer.h"

#include <glm/glm.hpp>
#include <string>

namespace Qorv {

/// The prepared path of a weapon. It subscribes to every sender on the `weapon` object when it
/// starts. Message::WeaponPrepared [points] shows one line through the points (made when there is
/// none: it removes itself after 10 seconds and the next message makes another);
/// Message::WeaponUsed hides it.
///
/// Designer field: "weapon" (the weapon's object).
class LocalLine : public SceneBehaviourBase, public ISubscriber {
public:
    Engine::Ref<Engine::SceneObject> weapon;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, weapon); }

    std::string Description() const override { return "[Weapon]"; }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// The current line, or nullptr.
    Engine::LineRenderer* Line() const { return line.Get(); }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Engine::Ref<Engine::LineRenderer> line;
};

} // namespace Qorv
