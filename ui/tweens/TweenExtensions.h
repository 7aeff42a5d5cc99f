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

// The entry points of the tween service (StaticType::TweenAnimation). "Current" means read from the
// target when the call is made; a ping-pong tween that starts from the current value while
// ping-pong tweens of the same kind run on the target starts from where those return instead, so
// a pulse restarted mid-way (a second tap on a button) still ends at the value it had at rest.
// Without a tween service they do nothing; the first such call logs an error line, once until a
// service is found again. A missing target is logged and does nothing.
namespace Qorv::UI::TweenExtensions {

/// The button press: from the current scale to 0.95 in 0.04 s (and back with PingPong).
void TweenScale(Engine::SceneObject* transform, std::function<void()> onEndCallback, TweenMode mode, int cycles);
/// From the current scale to (size, size, size).
void TweenScale(Engine::SceneObject* transform, std::function<void()> onEndCallback, float size, float time,
                TweenMode mode, int cycles);
/// From startScale to targetScale.
void TweenScale(Engine::SceneObject* transform, std::function<void()> onEndCallback, glm::vec3 startScale,
                glm::vec3 targetScale, float time, TweenMode mode, int cycles);
/// From (s, s, s) to (t, t, t).
void TweenScale(Engine::SceneObject* transform, std::function<void()> onEndCallback, float startScale,
                float targetScale, float time, TweenMode mode, int cycles);
/// From the current world rotation angles to rotation (z the shorter way round).
void TweenRotation(Engine::SceneObject* transform, std::function<void()> onEndCallback, glm::vec3 rotation,
                   float time, TweenMode mode, int cycles);
/// Local position from startValue to targetValue, each cycle after delay seconds.
void TweenPosition(Engine::SceneObject* transform, std::function<void()> onEndCallback, glm::vec3 startValue,
                   glm::vec3 targetValue, float time, TweenMode mode, int cycles, float delay);
/// Local position from the current one to targetValue, one cycle.
void TweenPosition(Engine::SceneObject* transform, std::function<void()> onEndCallback, glm::vec3 targetValue,
                   float time, TweenMode mode);
/// World position from the current one to targetValue.
void TweenGlobalPosition(Engine::SceneObject* transform, std::function<void()> onEndCallback, glm::vec3 targetValue,
                         float time, TweenMode mode, int cycles, float delay);
/// World position from startValue to targetValue.
void TweenGlobalPosition(Engine::SceneObject* transform, std::function<void()> onEndCallback, glm::vec3 startValue,
                         glm::vec3 targetValue, float time, TweenMode mode, int cycles, float delay);
/// Local rotation angles from the current ones to targetValue (component-wise, without wrapping).
void TweenEuler(Engine::SceneObject* transform, std::function<void()> onEndCallback, glm::vec3 targetValue,
                float time, TweenMode mode, int cycles, float delay);
/// Anchored position from the current one to target. The kind has no delay: delay is not used.
void TweenAnchoredPosition(Engine::UI::RectTransform* rectTransform, std::function<void()> onEndCallback,
                           glm::vec2 target, float time, TweenMode mode, int cycles, float delay);
/// Width and height from the rectangle's current size to (size, size).
void TweenRectSize(Engine::UI::RectTransform* rectTransform, std::function<void()> onEndCallback, float size,
                   float time, TweenMode mode, int cycles);
/// Any transform kind with every value given.
void Tween(Engine::SceneObject* transform, std::function<void()> onEndCallback, TweenParameter parameter,
           glm::vec3 start, glm::vec3 target, float time, float delay, TweenMode mode, int cycles);
/// Any rectangle kind with every value given.
void TweenRect(Engine::UI::RectTransform* rectTransform, std::function<void()> onEndCallback,
               TweenParameter parameter, glm::vec2 start, glm::vec2 target, float time, float delay, TweenMode mode,
               int cycles);
/// Stops every tween of the transform when a tween service exists (silently nothing otherwise).
void StopAllTweens(Engine::SceneObject* transform);

} // namespace Qorv::UI::TweenExtensions
