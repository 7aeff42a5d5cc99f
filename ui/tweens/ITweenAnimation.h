#pragma once

#include "ui/tweens/TweenMode.h"
#include "ui/tweens/TweenParameter.h"

#include <glm/glm.hpp>

#include <functional>

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class RectTransform;
}

namespace Qorv::UI {

/// The tween service (StaticType::TweenAnimation): runs every tween and keeps them by target.
class ITweenAnimation {
public:
    virtual ~ITweenAnimation() = default;

    /// Starts a tween of a transform kind (Scale, Rotation, Position, EulerAngles, GlobalPosition)
    /// from start to target over time seconds, each cycle after delay seconds; other kinds start
    /// nothing. cycles 0 counts as 1, a negative count repeats until stopped. onEndCallback (may be
    /// empty) runs after every cycle, never for a target that was destroyed.
    virtual void Tween(Engine::SceneObject* transform, std::function<void()> onEndCallback, TweenParameter parameter,
                       glm::vec3 start, glm::vec3 target, float time, float delay, TweenMode mode, int cycles) = 0;
    /// The same for the kinds of a UI rectangle (RectSize, AnchoredPosition); other kinds start
    /// nothing.
    virtual void Tween(Engine::UI::RectTransform* rectTransform, std::function<void()> onEndCallback,
                       TweenParameter parameter, glm::vec2 start, glm::vec2 target, float time, float delay,
                       TweenMode mode, int cycles) = 0;
    /// Stops every tween of the target, its rectangle's tweens and endless ones included (a way back
    /// of a ping-pong cycle already under way runs to its end). Nothing for an unknown target.
    virtual void Stop(Engine::SceneObject* transform) = 0;
    /// Where a ping-pong tween of that kind should start when its caller starts it from the target's
    /// current value: while ping-pong tweens of that kind run on the target, the value they return
    /// to (so a pulse restarted mid-way still ends where the first began); otherwise current.
    virtual glm::vec3 PulseStart(const Engine::SceneObject* transform, TweenParameter parameter,
                                 glm::vec3 current) const = 0;
};

} // namespace Qorv::UI
