#pragma once

#include "core/routines/IRoutines.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <memory>
#include <unordered_map>

namespace Qorv {

/// The routine host (StaticType::Routines): runs routines on its own scene object on behalf of
/// owners that have no behaviour to run them (records, prices, inactive objects). One owner has at
/// most one running routine here: a new start for it stops the old one first. The host never
/// touches an owner; it only tells owners apart, and an owner that is an engine object is watched,
/// so its routine outlives it (the owner's own code stops it where needed) but is never stopped by
/// a later owner that happens to take its address.
class Routines : public StaticBehaviour, public IRoutines {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Routines; }

    void StopStaticRoutine(RoutineOwner owner) override;
    void StartStaticRoutine(RoutineOwner owner, Engine::Routine routine) override;

private:
    struct Slot {
        // Life cell of an owner that is an engine object; empty for any other owner.
        std::shared_ptr<Engine::Object*> life;
        Engine::RoutineHandle handle;

        // False once the engine object it was kept for is gone (another owner may share the key).
        bool OwnerLives() const { return !life || *life; }
    };

    // Drops the slots of destroyed owners whose routines have ended.
    void Prune();

    std::unordered_map<const void*, Slot> routines;
};

} // namespace Qorv
