#pragma once

#include "action/units/bots/AI.h"
#include "engine/Ref.h"

#include <memory>
#include <vector>

namespace Qorv {

/// The Arena's bot: the action core's brain that hunts the units of the other team. It patrols the
/// way its settings gave it at a walk; when a living unit of another team (of the battle's
/// `field`) comes within the search distance it follows the nearest one at a run for a few
/// seconds, aiming at its chest, and pulls the trigger while that unit is within the attack
/// distance and in front of it. After a follow it searches on while a rival is near, otherwise it
/// goes back to a way at a walk. A unit's team is its room identity's.
class ArenaBotBrain : public BOTS::AI {
public:
    using Field = std::vector<Engine::Ref<Engine::SceneObject>>;
    static constexpr float FollowSeconds = 4.0f;

    ArenaBotBrain(Engine::SceneObject* unit, std::shared_ptr<const Field> field) : AI(unit), field(std::move(field)) {}

    void OnFrame() override;
    bool Search(bool enemy) override;

    /// The unit followed now, or nullptr.
    Engine::SceneObject* Target() const { return target.Get(); }

private:
    /// The nearest living unit of another team within the search distance, or nullptr.
    Engine::SceneObject* NearestRival() const;
    bool Near(Engine::SceneObject* unit, float distance) const;
    bool Facing(Engine::SceneObject* unit) const;
    void Follow(Engine::SceneObject* unit);
    void SetRunning(bool value);
    void PullTrigger();

    std::shared_ptr<const Field> field;
    Engine::Ref<Engine::SceneObject> target;
    bool running = false;
};

} // namespace Qorv
