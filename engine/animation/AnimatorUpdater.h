#pragma once

#include "engine/Ref.h"

#include <vector>

namespace Engine {

class Animator;
class World;

/// The animators of one world, updated together at the end of every frame (after the frame's
/// behaviours and routines set their parameters) on the frame's scaled time, in the order they were
/// first enabled. Made the first time an animator of the world is enabled; kept as long as the world.
class AnimatorUpdater {
public:
    ~AnimatorUpdater();
    AnimatorUpdater(const AnimatorUpdater&) = delete;
    AnimatorUpdater& operator=(const AnimatorUpdater&) = delete;

    /// The system of a world (made on first use).
    static AnimatorUpdater& Of(World& world);

    /// Updates every listed animator that is active and enabled by dt scaled seconds; animators
    /// disabled or destroyed meanwhile leave the list.
    void Update(float dt);
    /// Animators listed now.
    size_t Count() const { return animators.size(); }

private:
    friend class Animator;
    explicit AnimatorUpdater(World& world) : world(world) {}
    void Add(Animator& animator);

    World& world;
    std::vector<Ref<Animator>> animators;
};

} // namespace Engine
