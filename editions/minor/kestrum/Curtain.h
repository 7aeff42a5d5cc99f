#pragma once

#include "core/bus/ISubscriber.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"

#include <glm/glm.hpp>

#include <string>

namespace Qorv::Duel {

/// The curtain in front of a duel: it drops to open the duel when the match starts and is put back
/// while the players wait for the start. It hears the match master (StaticType::Master):
/// Message::GamePhase [phase] puts it back on WaitingForStart and drops it on Game;
/// Message::Timer [time left, phase] drops it once the time left is below preDelay while the phase
/// is WaitingForStart. It drops at most once per waiting phase: a timer tick or the game's start
/// while it falls or lies dropped starts no second fall.
///
/// With an animator the animator's int "State" is 1 to drop and 0 to put back; without one the
/// curtain itself falls: after 1 second it moves down at speed until it is distance below where it
/// began (10 units in 2 s with the defaults), and is put back at its start position.
///
/// Designer fields: "animator" (optional), "preDelay" (3), "speed" (5), "distance" (10).
class Curtain : public SceneBehaviourBase, public virtual ISubscriber {
public:
    Engine::Ref<Engine::Animator> animator;
    float preDelay = 3.0f;
    float speed = 5.0f;
    float distance = 10.0f;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, animator);
        QORV_FIELD(v, preDelay);
        QORV_FIELD(v, speed);
        QORV_FIELD(v, distance);
    }

    /// The object's name.
    std::string Description() const override { return Name(); }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Starts the fall routine.
    void Fall();
    /// Drops the curtain, once per waiting phase.
    void Play();
    /// Puts the curtain back (its fall stopped).
    void Restore();
    /// Whether a drop was started since the curtain was last put back.
    bool Dropped() const { return dropped; }
    glm::vec3 StartPosition() const { return startPosition; }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Engine::Routine FallRoutine();

    glm::vec3 startPosition{0.0f};
    Engine::RoutineHandle falling;
    bool dropped = false;
};

} // namespace Qorv::Duel
