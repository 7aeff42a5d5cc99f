/*
 * Keeps a behaviour's own enabled flag and hands its consequences and the routine calls to the
 * world; without a world the flag is still stored, starting is refused and stopping does nothing.
 */
#include "engine/Behaviour.h"

#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Engine {

Behaviour::Behaviour() = default;

// The world stops a behaviour's routines and unlists it before it frees it.
Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) return;
    // The flag must change before the world is told, because IsActiveAndEnabled reads it and would
    // otherwise still give the old state during the refresh.
    enabled = value;
    if (World* world = GetWorld()) world->RefreshBehaviour(*this);
}

bool Behaviour::IsActiveAndEnabled() const { return enabled && Owner() && Owner()->ActiveInHierarchy(); }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    World* world = GetWorld();
    if (!world || !IsActiveAndEnabled() || IsDestroying()) {
        Log::Error("StartRoutine refused: the behaviour is not active and enabled, or is being destroyed", this);
        return {};
    }
    return world->Routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    if (World* world = GetWorld()) world->Routines().StopOwned(*this, handle);
}

void Behaviour::StopAllRoutines() {
    if (World* world = GetWorld()) world->Routines().StopAll(*this);
}

void Behaviour::OnFrame() { noFrameHook = true; }

void Behaviour::OnLateFrame() { noLateFrameHook = true; }

} // namespace Engine
