#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Routine.h"

namespace Qorv::BOTS {

/// Counts down its bots, one every 10 seconds, drawing a random way for each; it makes no bot.
class AIAutoSpawner : public SceneBehaviourBase {
public:
    static constexpr double Delay = 10.0;

    int count = 5;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, count); }

    /// Adds the component to the object.
    static AIAutoSpawner* Create(Engine::SceneObject* object);

protected:
    void OnStarted() override;

private:
    static Engine::Routine CountDown(AIAutoSpawner* self);
};

} // namespace Qorv::BOTS
