/*
 * Steps the kick in a coroutine on the owner; a new Start replaces it midway and value carries
 * over.
 */
#include "action/units/Recoil.h"

#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace Qorv {

Recoil::~Recoil() { routine.Stop(); }

void Recoil::Start(Engine::Behaviour* owner, float newPower) {
    power = newPower;
    routine.Stop();
    routine = Engine::RoutineHandle();
    if (!owner) {
        Engine::Log::Error("Recoil: no owner to run the kick on");
        return;
    }
    routine = owner->StartRoutine(Run(this));
}

Engine::Routine Recoil::Run(Recoil* self) {
    while (self->value < self->power) {
        self->value += static_cast<float>(Engine::Time::DeltaTime()) * self->speed;
        co_await Engine::NextFrame{};
    }
    // Cuts off the last step's overshoot, or drops at once to a new peak below the current value.
    self->value = self->power;
    while (self->value > 0.0f) {
        // With power 5 and speed 30 the rise takes about 0.17 s and this fall, at 10 a second, 0.5
        // s.
        self->value -= static_cast<float>(Engine::Time::DeltaTime()) * self->speed / 3.0f;
        co_await Engine::NextFrame{};
    }
    self->value = 0.0f;
}

} // namespace Qorv
