/*
 * Drops and restores a curtain as the match master reports phases and time left. Both kinds of
 * message end in Play or Restore, which share the dropped flag: Play does nothing while it is set,
 * and Restore clears it. An animator does the moving when there is one; otherwise a routine lowers
 * the object.
 */
#include "editions/minor/kestrum/Curtain.h"

#include "action/match/contracts/GamePhase.h"
#include "core/registry/ExtensionsBase.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace Qorv::Duel {

namespace {

using ExtensionMethods::Get;

template <class T>
bool Carries(const MessageParameters& parameters) {
    return parameters.FindValue(&ParameterDetail::TypeOf<ParameterDetail::Stored<T>>, 0) != nullptr;
}

// The phase of a message: its phase parameter, or its first int when it carries the phase as one.
GamePhase PhaseOf(const MessageParameters& parameters, int intIndex) {
    if (Carries<GamePhase>(parameters)) return Get<GamePhase>(parameters, 0);
    return static_cast<GamePhase>(Get<int>(parameters, intIndex));
}

} // namespace

void Curtain::OnStarted() {
    // Kept before any fall, as Restore returns the object to this point.
    startPosition = Owner()->Position();
    ExtensionsBase::AddSubscriber(Qorv::StaticType::Master, this);
}

// Pairs with the subscription made on start, so the master is not left with a destroyed
// subscriber.
void Curtain::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::Master, this); }

void Curtain::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message == Qorv::Message::GamePhase) {
        const GamePhase phase = PhaseOf(parameters, 0);
        if (phase == GamePhase::WaitingForStart) Restore();
        else if (phase == GamePhase::Game) Play();
        return;
    }
    if (message != Qorv::Message::Timer) return;
    // The time left comes as seconds with a fraction, or as whole seconds beside the phase.
    const bool fraction = Carries<float>(parameters);
    const float left = fraction ? Get<float>(parameters, 0) : static_cast<float>(Get<int>(parameters, 0));
    // The index counts ints only: after a float time, a phase sent as an int is int 0; after a
    // whole-second time, it is int 1.
    const GamePhase phase = PhaseOf(parameters, fraction ? 0 : 1);
    // With a preDelay of 3, a tick with 2.9 left drops the curtain and one with exactly 3 does
    // not.
    if (left - preDelay < 0.0f && phase == GamePhase::WaitingForStart) Play();
}

void Curtain::Play() {
    if (dropped) return;
    dropped = true;
    if (Engine::Animator* driver = animator.Get()) {
        driver->SetInteger("State", 1);
        return;
    }
    Fall();
}

void Curtain::Restore() {
    dropped = false;
    // Stopped before the position is set, or a running fall would go on lowering the curtain from
    // its start.
    StopRoutine(falling);
    if (Engine::Animator* driver = animator.Get()) {
        driver->SetInteger("State", 0);
        return;
    }
    Owner()->SetPosition(startPosition);
}

void Curtain::Fall() {
    // Ends an earlier fall first, so that two routines never lower the object together.
    StopRoutine(falling);
    falling = StartRoutine(FallRoutine());
}

Engine::Routine Curtain::FallRoutine() {
    co_await Engine::WaitSeconds{1.0};
    const glm::vec3 from = Owner()->Position();
    // Tested before each step, so the last one can overshoot: at speed 5 with frames of 0.3 s a
    // step is 1.5, and a distance of 10 ends at 10.5.
    while (glm::distance(Owner()->Position(), from) < distance) {
        Owner()->SetPosition(Owner()->Position() - glm::vec3(0.0f, speed * static_cast<float>(Engine::Time::DeltaTime()), 0.0f));
        co_await Engine::NextFrame{};
    }
}

} // namespace Qorv::Duel
