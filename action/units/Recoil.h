#pragma once

#include "engine/Routine.h"

namespace Engine {
class Behaviour;
}

namespace Qorv {

/// The kick a camera adds to its aim after a shot: Value rises at `speed` a second to `power`,
/// then falls back to 0 at a third of that rate, one step a frame. The steps run as a routine of
/// the behaviour given to Start (the camera), so they stop when that behaviour's object is
/// deactivated or destroyed, and when the Recoil itself goes.
class Recoil {
public:
    /// The peak of the current kick.
    float power = 5.0f;
    /// Rise rate per second.
    float speed = 30.0f;

    Recoil() = default;
    /// Stops its routine: the steps hold a pointer to this object.
    ~Recoil();
    Recoil(const Recoil&) = delete;
    Recoil& operator=(const Recoil&) = delete;

    /// The current kick.
    float Value() const { return value; }
    /// True while a kick rises or falls.
    bool IsRunning() const { return routine.IsRunning(); }
    /// Takes the new peak, stops the kick still running and starts a new one on owner, which
    /// goes on from the current value. Without an owner (or one that cannot run routines) it
    /// logs and no kick runs.
    void Start(Engine::Behaviour* owner, float newPower);

private:
    static Engine::Routine Run(Recoil* self);

    float value = 0.0f;
    Engine::RoutineHandle routine;
};

} // namespace Qorv
