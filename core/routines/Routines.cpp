/*
 * Maps each owner's address to a slot with its routine handle and, for engine objects, a life cell
 * that exposes a reused address. A start prunes, stops the owner's previous routine and overwrites
 * the slot.
 */
#include "core/routines/Routines.h"

#include "engine/Log.h"

namespace Qorv {

void Routines::StopStaticRoutine(RoutineOwner owner) {
    const auto it = routines.find(owner.Key());
    if (it == routines.end()) return;
    if (!it->second.OwnerLives()) {
        // Left by a destroyed owner at the same address: not this owner's routine.
        routines.erase(it);
        return;
    }
    StopRoutine(it->second.handle);
}

void Routines::StartStaticRoutine(RoutineOwner owner, Engine::Routine routine) {
    if (!owner.Key()) {
        Engine::Log::Error("StartStaticRoutine: the owner is null!", this);
        return;
    }
    Prune();
    StopStaticRoutine(owner);
    Slot slot;
    if (owner.Object()) slot.life = owner.Object()->LifeCell();
    // An invalid routine leaves the handle empty, so such a start merely stops the previous one.
    if (routine.Valid()) slot.handle = StartRoutine(std::move(routine));
    routines[owner.Key()] = std::move(slot);
}

void Routines::Prune() {
    for (auto it = routines.begin(); it != routines.end();) {
        // Both tests matter: a routine still running after its owner's end keeps its slot.
        if (!it->second.OwnerLives() && !it->second.handle.IsRunning()) it = routines.erase(it);
        else ++it;
    }
}

} // namespace Qorv
