/*
 * Entry points that turn short tween requests into full calls on the registered tween service.
 * Calls that give a start value pass through Forward or ForwardRect; calls that begin at the
 * current value pass through FromTransform or FromRect, which read the target and let FromCurrent
 * correct the start for pulses. All of these get the service from ServiceFor, which logs a missing
 * target. The only state kept here is the flag that limits the missing-service error to one line.
 * StopAllTweens looks the service up itself and stays silent when there is none.
 */
#include "ui/tweens/TweenExtensions.h"

#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/tweens/Angles.h"
#include "ui/tweens/ITweenAnimation.h"

#include <string>
#include <utility>

namespace Qorv::UI::TweenExtensions {

namespace {

// The press animation of every button.
constexpr float PressScale = 0.95f;
// Time for one direction: a ping-pong press spends this long going down and the same again coming
// back.
constexpr float PressTime = 0.04f;

// Set once the missing service was reported; cleared when one is found again.
bool missingReported = false;

// Looks the service up on every call instead of keeping a pointer, so a service registered later,
// or replaced, is picked up.
ITweenAnimation* Service() {
    ITweenAnimation* service = ExtensionsBase::Exists(StaticType::TweenAnimation)
                                   ? ExtensionsBase::Instance<ITweenAnimation>(StaticType::TweenAnimation)
                                   : nullptr;
    // One error covers a whole run of failed calls. Finding the service again rearms it, so a
    // second loss is logged too.
    if (service) {
        missingReported = false;
    } else if (!missingReported) {
        missingReported = true;
        Engine::Log::Error("[TweenExtensions] no tween service (TweenAnimation) is registered: tweens do nothing");
    }
    return service;
}

// The service, or nullptr after an error line when the target is missing.
template <class Target>
ITweenAnimation* ServiceFor(const Target* target, const char* entry) {
    // The target is tested first, so a call without one logs its own error each time and leaves
    // the missing-service flag alone.
    if (!target) {
        Engine::Log::Error(std::string("[TweenExtensions] ") + entry + " without a target");
        return nullptr;
    }
    return Service();
}

// A tween with every value given.
void Forward(Engine::SceneObject* transform, const char* entry, std::function<void()> onEndCallback,
             TweenParameter parameter, glm::vec3 start, glm::vec3 target, float time, float delay, TweenMode mode,
             int cycles) {
    // Without a target or a service the callback is dropped and never called, so a caller must not
    // rely on it to carry on.
    if (ITweenAnimation* service = ServiceFor(transform, entry))
        service->Tween(transform, std::move(onEndCallback), parameter, start, target, time, delay, mode, cycles);
}

void ForwardRect(Engine::UI::RectTransform* rect, const char* entry, std::function<void()> onEndCallback,
                 TweenParameter parameter, glm::vec2 start, glm::vec2 target, float time, float delay, TweenMode mode,
                 int cycles) {
    if (ITweenAnimation* service = ServiceFor(rect, entry))
        service->Tween(rect, std::move(onEndCallback), parameter, start, target, time, delay, mode, cycles);
}

// The start of a tween that begins at the target's current value.
glm::vec3 FromCurrent(ITweenAnimation& service, const Engine::SceneObject* transform, TweenParameter parameter,
                      TweenMode mode, glm::vec3 current) {
    // A pulse started during another must return to the first one's rest value. If a button at 1
    // is pressed to 0.95 and pressed again at 0.97, starting from 0.97 would bring it back only to
    // 0.97, and repeated presses would shrink it. A one-way tween has no way back, so it starts
    // from what is shown.
    return mode == TweenMode::PingPong ? service.PulseStart(transform, parameter, current) : current;
}

// A tween of a transform from its current value, which read gives.
template <class Read>
void FromTransform(Engine::SceneObject* transform, const char* entry, std::function<void()> onEndCallback,
                   TweenParameter parameter, Read read, glm::vec3 target, float time, float delay, TweenMode mode,
                   int cycles) {
    ITweenAnimation* service = ServiceFor(transform, entry);
    // Must come before the read below, which dereferences the target.
    if (!service) return;
    const glm::vec3 start = FromCurrent(*service, transform, parameter, mode, read(*transform));
    service->Tween(transform, std::move(onEndCallback), parameter, start, target, time, delay, mode, cycles);
}

// The same for a rectangle.
template <class Read>
void FromRect(Engine::UI::RectTransform* rect, const char* entry, std::function<void()> onEndCallback,
              TweenParameter parameter, Read read, glm::vec2 target, float time, TweenMode mode, int cycles) {
    ITweenAnimation* service = ServiceFor(rect, entry);
    if (!service) return;
    // Pulses are kept under the rectangle's owner. Without an owner PulseStart hands the current
    // value back, and the service then logs the error. The z added for the call is dropped again.
    const glm::vec2 start = FromCurrent(*service, rect->Owner(), parameter, mode, glm::vec3(read(*rect), 0.0f));
    service->Tween(rect, std::move(onEndCallback), parameter, start, target, time, 0.0f, mode, cycles);
}

glm::vec3 LocalScale(const Engine::SceneObject& o) { return o.LocalScale(); }
glm::vec3 LocalPosition(const Engine::SceneObject& o) { return o.LocalPosition(); }
glm::vec3 WorldPosition(const Engine::SceneObject& o) { return o.Position(); }
// World angles, because the service writes Rotation in world space; a local reading would make a
// child of a turned parent jump at the start.
glm::vec3 WorldAngles(const Engine::SceneObject& o) { return Angles::FromRotation(o.Rotation()); }
// Local angles, to match the space EulerAngles tweens are written in.
glm::vec3 LocalAngles(const Engine::SceneObject& o) { return Angles::FromRotation(o.LocalRotation()); }
glm::vec2 AnchoredPosition(Engine::UI::RectTransform& r) { return r.AnchoredPosition(); }
// From the size the rectangle has: its scale is no size, and starting there would first collapse
// the rectangle to a point.
glm::vec2 CurrentSize(Engine::UI::RectTransform& r) { return r.Size(); }

} // namespace

// The press size is a target, not a factor: an object at scale 2 goes to 0.95 on every axis, not
// to 1.9.
void TweenScale(Engine::SceneObject* transform, std::function<void()> onEndCallback, TweenMode mode, int cycles) {
    FromTransform(transform, "TweenScale", std::move(onEndCallback), TweenParameter::Scale, LocalScale,
                  glm::vec3(PressScale), PressTime, 0.0f, mode, cycles);
}

// The size is applied to all three axes, so an object scaled unevenly ends up even.
void TweenScale(Engine::SceneObject* transform, std::function<void()> onEndCallback, float size, float time,
                TweenMode mode, int cycles) {
    FromTransform(transform, "TweenScale", std::move(onEndCallback), TweenParameter::Scale, LocalScale,
                  glm::vec3(size), time, 0.0f, mode, cycles);
}

// The given start is used as it is, even during a running pulse, so a ping-pong tween returns to
// that value.
void TweenScale(Engine::SceneObject* transform, std::function<void()> onEndCallback, glm::vec3 startScale,
                glm::vec3 targetScale, float time, TweenMode mode, int cycles) {
    Forward(transform, "TweenScale", std::move(onEndCallback), TweenParameter::Scale, startScale, targetScale, time,
            0.0f, mode, cycles);
}

void TweenScale(Engine::SceneObject* transform, std::function<void()> onEndCallback, float startScale,
                float targetScale, float time, TweenMode mode, int cycles) {
    Forward(transform, "TweenScale", std::move(onEndCallback), TweenParameter::Scale, glm::vec3(startScale),
            glm::vec3(targetScale), time, 0.0f, mode, cycles);
}

// The angles are world angles, and x and y are 0 while the turn runs.
void TweenRotation(Engine::SceneObject* transform, std::function<void()> onEndCallback, glm::vec3 rotation,
                   float time, TweenMode mode, int cycles) {
    FromTransform(transform, "TweenRotation", std::move(onEndCallback), TweenParameter::Rotation, WorldAngles,
                  rotation, time, 0.0f, mode, cycles);
}

// Works on the local position. A delay of zero or less means no wait; a positive one is waited
// before every cycle, not just the first.
void TweenPosition(Engine::SceneObject* transform, std::function<void()> onEndCallback, glm::vec3 startValue,
                   glm::vec3 targetValue, float time, TweenMode mode, int cycles, float delay) {
    Forward(transform, "TweenPosition", std::move(onEndCallback), TweenParameter::Position, startValue, targetValue,
            time, delay, mode, cycles);
}

// Always a single cycle without a delay.
void TweenPosition(Engine::SceneObject* transform, std::function<void()> onEndCallback, glm::vec3 targetValue,
                   float time, TweenMode mode) {
    FromTransform(transform, "TweenPosition", std::move(onEndCallback), TweenParameter::Position, LocalPosition,
                  targetValue, time, 0.0f, mode, 1);
}

// Works on the world position, so under a moving parent the written values hold the object to its
// path in the world.
void TweenGlobalPosition(Engine::SceneObject* transform, std::function<void()> onEndCallback, glm::vec3 targetValue,
                         float time, TweenMode mode, int cycles, float delay) {
    FromTransform(transform, "TweenGlobalPosition", std::move(onEndCallback), TweenParameter::GlobalPosition,
                  WorldPosition, targetValue, time, delay, mode, cycles);
}

void TweenGlobalPosition(Engine::SceneObject* transform, std::function<void()> onEndCallback, glm::vec3 startValue,
                         glm::vec3 targetValue, float time, TweenMode mode, int cycles, float delay) {
    Forward(transform, "TweenGlobalPosition", std::move(onEndCallback), TweenParameter::GlobalPosition, startValue,
            targetValue, time, delay, mode, cycles);
}

// Each local angle moves in a straight line from start to target, unlike TweenRotation: a z from
// 350 to 10 runs down through 180 instead of crossing 360.
void TweenEuler(Engine::SceneObject* transform, std::function<void()> onEndCallback, glm::vec3 targetValue,
                float time, TweenMode mode, int cycles, float delay) {
    FromTransform(transform, "TweenEuler", std::move(onEndCallback), TweenParameter::EulerAngles, LocalAngles,
                  targetValue, time, delay, mode, cycles);
}

// The delay is not passed on; this kind has none in the service either.
void TweenAnchoredPosition(Engine::UI::RectTransform* rectTransform, std::function<void()> onEndCallback,
                           glm::vec2 target, float time, TweenMode mode, int cycles, float /*delay*/) {
    FromRect(rectTransform, "TweenAnchoredPosition", std::move(onEndCallback), TweenParameter::AnchoredPosition,
             AnchoredPosition, target, time, mode, cycles);
}

// One size serves as both width and height, so the rectangle ends up square.
void TweenRectSize(Engine::UI::RectTransform* rectTransform, std::function<void()> onEndCallback, float size,
                   float time, TweenMode mode, int cycles) {
    FromRect(rectTransform, "TweenRectSize", std::move(onEndCallback), TweenParameter::RectSize, CurrentSize,
             glm::vec2(size), time, mode, cycles);
}

// For transform kinds only: the service ignores a rectangle kind that comes in with a scene
// object, and nothing is logged.
void Tween(Engine::SceneObject* transform, std::function<void()> onEndCallback, TweenParameter parameter,
           glm::vec3 start, glm::vec3 target, float time, float delay, TweenMode mode, int cycles) {
    Forward(transform, "Tween", std::move(onEndCallback), parameter, start, target, time, delay, mode, cycles);
}

// The counterpart for rectangle kinds, with transform kinds ignored in the same way. The delay
// counts for RectSize but has no effect on AnchoredPosition.
void TweenRect(Engine::UI::RectTransform* rectTransform, std::function<void()> onEndCallback,
               TweenParameter parameter, glm::vec2 start, glm::vec2 target, float time, float delay, TweenMode mode,
               int cycles) {
    ForwardRect(rectTransform, "TweenRect", std::move(onEndCallback), parameter, start, target, time, delay, mode,
                cycles);
}

// Having nothing to stop is no error, so a missing target or service is passed over in silence and
// the missing-service flag stays as it is. That makes the call usable from OnDisabled handlers
// whether or not a tween was ever started.
void StopAllTweens(Engine::SceneObject* transform) {
    if (!transform || !ExtensionsBase::Exists(StaticType::TweenAnimation)) return;
    if (ITweenAnimation* service = ExtensionsBase::Instance<ITweenAnimation>(StaticType::TweenAnimation))
        service->Stop(transform);
}

} // namespace Qorv::UI::TweenExtensions
