#pragma once

#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/tweens/ITweenAnimation.h"
#include "ui/tweens/TweenMode.h"
#include "ui/tweens/TweenParameter.h"

#include <glm/glm.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace Qorv::UI {

/// The tween service (StaticType::TweenAnimation). Every tween is a routine on the service's own
/// object, listed under its target so that Stop ends all tweens of a target at once.
///
/// Each cycle waits its delay (Rotation and AnchoredPosition have none), then moves the value from
/// start to target, sets the target exactly and waits one more frame. The linear kinds set
/// start + (target - start) * elapsed / time with the elapsed time capped at the duration;
/// Rotation and AnchoredPosition grow a fraction by dt / time instead, and Rotation turns only z,
/// the shorter way round, setting the world angles (0, 0, z) until the exact target at the end.
/// A ping-pong cycle then runs a way back, a one-way tween from the current value to the cycle's
/// start that Stop does not end. The per-cycle callback runs after each cycle.
///
/// Targets are held weakly: a tween whose target is destroyed ends at its next step without
/// touching it and without callbacks. Scale and GlobalPosition also end when the target's own
/// active flag is off; EulerAngles logs "<name> is NULL" and RectSize
/// "<name> transform is null! " when their target is gone.
class TweenAnimation : public StaticBehaviour, public ITweenAnimation {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::TweenAnimation; }

    void Tween(Engine::SceneObject* transform, std::function<void()> onEndCallback, TweenParameter parameter,
               glm::vec3 start, glm::vec3 target, float time, float delay, TweenMode mode, int cycles) override;
    void Tween(Engine::UI::RectTransform* rectTransform, std::function<void()> onEndCallback,
               TweenParameter parameter, glm::vec2 start, glm::vec2 target, float time, float delay, TweenMode mode,
               int cycles) override;
    void Stop(Engine::SceneObject* transform) override;
    glm::vec3 PulseStart(const Engine::SceneObject* transform, TweenParameter parameter,
                         glm::vec3 current) const override;

    /// Number of targets the service keeps an entry for (targets with running tweens).
    size_t TargetCount() const { return targets.size(); }

private:
    static constexpr size_t ParameterCount = 7;
    struct Spec;
    struct Lease;
    struct Listed {
        uint64_t id = 0;
        Engine::RoutineHandle handle;
        // The running tween's lease; it leaves the list before it goes.
        Lease* lease = nullptr;
    };
    struct Entry {
        // Holding the target's handle also keeps its life cell, which is the entry's key.
        Engine::Ref<Engine::SceneObject> target;
        std::vector<Listed> tweens;
        // Ping-pong tweens (ways back included) running per kind, and the value they return to.
        std::array<int, ParameterCount> pulses{};
        std::array<glm::vec3, ParameterCount> rest{};
        bool Empty() const;
    };

    static Engine::Routine Run(Engine::Ref<TweenAnimation> service, Spec spec, uint64_t id);
    void Start(TweenParameter parameter, Engine::SceneObject* object, Engine::UI::RectTransform* rect,
               glm::vec3 start, glm::vec3 target, float time, float delay, TweenMode mode, int cycles,
               std::function<void()> onEndCallback);
    static const void* KeyOf(const Engine::SceneObject* target);

    std::unordered_map<const void*, Entry> targets;
    uint64_t nextId = 0;
};

} // namespace Qorv::UI
