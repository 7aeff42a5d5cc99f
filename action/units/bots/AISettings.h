#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Qorv {
class Way;
}

namespace Qorv::BOTS {

class AI;

/// A designer's orders for the bot on its object: a target to follow (filed under Aggression,
/// endless) and the way to patrol, by place in the ways service or at random. The brain is the
/// one the unit's controller holds.
///
/// Designer fields: "wayIndex" (-1: none), "target".
class AISettings : public SceneBehaviourBase {
public:
    int wayIndex = -1;

    void DeclareFields(Engine::FieldVisitor& v);

    /// The brain of the unit's controller (kept while it lives), or nullptr.
    Qorv::BOTS::AI* AI();
    Engine::SceneObject* Target() const { return target.Get(); }
    void SetTarget(Engine::SceneObject* value) { target.Reset(value); }

    /// Patrols the way at that place of the ways service.
    void SetWay(int index);
    /// Patrols a way the ways service draws.
    void SetRandomWay();
    /// Files under Calmness a forward patrol of the way from its waypoint nearest to this object.
    void SetWay(Way* way);

protected:
    void OnStarted() override;

private:
    Engine::Ref<Qorv::BOTS::AI> ai;
    Engine::Ref<Engine::SceneObject> target;
};

} // namespace Qorv::BOTS
