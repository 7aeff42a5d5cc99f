#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace Qorv {

class ReferenceRandomBonus;
class ReferenceRandomBonuses;
class Way;

/// Times and spawns the floating random bonuses: while its object is active it waits a time drawn
/// evenly from the designer period (min to max seconds), then makes an ItemRandomBonus under root
/// with [the picked bonus's player record, way], again and again. An empty designer list spawns
/// nothing (one warning).
///
/// Designer fields: "way", "root".
class PanelRandomBonus : public SceneBehaviourBase {
public:
    Engine::Ref<Way> way;
    Engine::Ref<Engine::SceneObject> root;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, way);
        QORV_FIELD(v, root);
    }

    /// Makes one floating bonus (nothing without a bonus to pick or a player record for it).
    void Spawn();
    /// A bonus picked by weight: r drawn in [0, sum of weights], the first record after whose
    /// weight r is 0 or less. nullptr for an empty list.
    ReferenceRandomBonus* GetBonus();
    /// The designer bonuses, or nullptr.
    ReferenceRandomBonuses* Bonuses();
    /// True while the timer runs.
    bool Timing() const { return timer.IsRunning(); }

protected:
    /// Starts the timer (again after the object was switched off and on).
    void OnEnabled() override;

private:
    static Engine::Routine Timer(Engine::Ref<PanelRandomBonus> self);

    Engine::Ref<ReferenceRandomBonuses> referenceRandomBonuses;
    Engine::RoutineHandle timer;
    bool warnedEmpty = false;
};

} // namespace Qorv
