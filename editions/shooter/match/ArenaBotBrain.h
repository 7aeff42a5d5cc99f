#pragma once

#include "action/units/bots/AI.h"
#include "engine/Object.h"

namespace Qorv {

/// The Arena's bot: the action core's brain with a prey. It patrols the way its settings gave it at
/// a walk; when its prey is in the field and within the search distance it follows it at a run for
/// a few seconds, aiming at its chest, and pulls the trigger while the prey is within the attack
/// distance and in front of it. After a follow it searches on while the prey is near, otherwise it
/// goes back to a way at a walk. A bot without a prey (one of the player's team) only patrols.
class ArenaBotBrain : public BOTS::AI {
public:
    static constexpr float FollowSeconds = 4.0f;

    ArenaBotBrain(Engine::SceneObject* unit, Engine::SceneObject* prey) : AI(unit), prey(prey) {}

    void OnFrame() override;
    bool Search(bool enemy) override;

private:
    Engine::SceneObject* Prey() const;
    bool Near(Engine::SceneObject* target, float distance) const;
    bool Facing(Engine::SceneObject* target) const;
    void Follow(Engine::SceneObject* target);
    void SetRunning(bool value);
    void PullTrigger();

    Engine::Ref<Engine::SceneObject> prey;
    bool following = false;
    bool running = false;
};

} // namespace Qorv
