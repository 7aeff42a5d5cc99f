#pragma once

#include "core/routines/RoutineOwner.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <type_traits>

namespace Qorv {

/// The routine host (StaticType::Routines): runs routines on behalf of objects that have no
/// behaviour of their own to run them; at most one running routine per owner.
class IRoutines {
public:
    virtual ~IRoutines() = default;

    /// Stops the routine last started for owner, if any.
    virtual void StopStaticRoutine(RoutineOwner owner) = 0;
    /// Stops the routine last started for owner, then starts routine on the host and keeps its
    /// handle under owner.
    virtual void StartStaticRoutine(RoutineOwner owner, Engine::Routine routine) = 0;
};

} // namespace Qorv
