#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

#include <string>

namespace Engine {
class ParticleSystem;
}

namespace Qorv {

class DataTimeBonus;

/// Shows an effect while a timed boost runs. When it starts it follows the player's boost
/// timeBonusId and plays the effect effectId at effectTransform, as its child; the particles play
/// while the boost has time left and stop when it has none. A timed boost ends without a notice of
/// its own, so while it runs a timer looks once a second and, when the time is up, raises the
/// boost's change notice once (the income and the badges follow it). The effect goes back to the
/// effects pool when the checker is destroyed (unless it goes with effectTransform).
///
/// Designer fields: "effectTransform" (where the effect plays; none: no effect), "effectId" (14),
/// "timeBonusId" ("timeBonuses.earningsboost").
class TimeBonusChecker : public SceneBehaviourBase {
public:
    /// Seconds between two looks at a running boost.
    static constexpr double CheckSeconds = 1.0;

    Engine::Ref<Engine::SceneObject> effectTransform;
    int effectId = 14;
    std::string timeBonusId = "timeBonuses.earningsboost";

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, effectTransform);
        QORV_FIELD(v, effectId);
        QORV_FIELD(v, timeBonusId);
    }

    /// The effect's particles, or nullptr.
    Engine::ParticleSystem* Effect() const { return effect.Get(); }
    /// The boost followed, or nullptr.
    DataTimeBonus* Boost() const { return dataTimeBonus.Get(); }

    /// Plays the particles (and starts the timer again) while the boost has time left, stops them
    /// otherwise. Nothing without an effect.
    void UpdateInfo();

protected:
    void OnStarted() override;
    /// Shown again: the boost may have ended meanwhile, and the timer stopped with the hiding. The
    /// look waits a frame: an effect that plays on awake starts again once its object is shown.
    void OnEnabled() override;
    /// Leaves the boost and hands the effect back to the pool.
    void OnDestroyed() override;

private:
    static Engine::Routine Timer(Engine::Ref<TimeBonusChecker> self);
    static Engine::Routine LookNextFrame(Engine::Ref<TimeBonusChecker> self);

    Engine::Ref<Engine::ParticleSystem> effect;
    Engine::Ref<Engine::SceneObject> effectObject;
    Engine::Ref<DataTimeBonus> dataTimeBonus;
    Engine::Connection changes;
    Engine::RoutineHandle timer;
    bool hasStarted = false;
};

} // namespace Qorv
