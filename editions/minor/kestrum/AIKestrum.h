#pragma once

#include "action/units/bots/AI.h"

namespace Engine {
class SceneObject;
}

namespace Qorv::BOTS {

/// A duel bot's brain: its search hunts the nearest player of another team in the room (the match
/// master's players) within the search distance. It follows that rival for FollowSeconds, aiming
/// at its chest, and pulls the trigger of its current weapon whenever the rival is within the
/// attack distance; when the follow ends the brain's next search looks again. Without a rival in
/// reach the search goes on looking.
class AIKestrum : public AI {
public:
    static constexpr float FollowSeconds = 4.0f;

    using AI::AI;

    bool Search(bool enemy) override;
    void OnFrame() override;

    /// The rival hunted now, or nullptr.
    Engine::SceneObject* Prey() const { return prey.Get(); }
    /// Times the trigger was pulled.
    int Shots() const { return shots; }

private:
    Engine::SceneObject* NearestRival() const;
    int OwnTeam() const;

    Engine::Ref<Engine::SceneObject> prey;
    int shots = 0;
};

} // namespace Qorv::BOTS
