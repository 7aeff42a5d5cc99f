// Cost of the animator update: 100 units, each a two-layer controller (idle, walk, run and jump on
// the base layer with a footstep event per loop; an upper reload layer with an IK pass), their
// parameters changed every frame as a controller would. One iteration is the animator updater's
// update of every unit (the end-of-frame work), events delivered to a receiver on each unit.
// The bare reference beside it: the same units' layers as plain numbers in a loop (each state's
// clip time advanced and looped, the footstep crossings counted, a cross-fade between states
// blended, the reload layer played and left), without controllers, parameters or receivers.

#include "engine/Json.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorUpdater.h"
#include "engine/animation/AvatarIKGoal.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/animation/IAnimatorIKReceiver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr float kDt = 1.0f / 60.0f;

constexpr const char* kController = R"({
  "parameters": [{"name": "Speed", "type": "Float"}, {"name": "Jump", "type": "Trigger"},
                 {"name": "Reload", "type": "Trigger"}, {"name": "Crouch", "type": "Bool"}],
  "clips": [{"name": "Idle", "length": 2.0, "loop": true},
            {"name": "Walk", "length": 1.0, "loop": true, "events": [{"time": 0.5, "function": "PlayFootStepAudio"}]},
            {"name": "Run", "length": 0.6, "loop": true, "events": [{"time": 0.3, "function": "PlayFootStepAudio"}]},
            {"name": "Jump", "length": 0.8},
            {"name": "Reload", "length": 1.5}],
  "layers": [
    {"name": "Base Layer", "states": [
      {"name": "Idle", "clip": "Idle", "transitions": [
        {"to": "Walk", "duration": 0.2, "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]}]},
      {"name": "Walk", "clip": "Walk", "transitions": [
        {"to": "Run", "duration": 0.2, "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.6}]},
        {"to": "Idle", "duration": 0.2, "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.1}]}]},
      {"name": "Run", "clip": "Run", "transitions": [
        {"to": "Walk", "duration": 0.2, "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.6}]}]},
      {"name": "Jump", "clip": "Jump", "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1.0, "duration": 0.1}]}],
     "anyState": [{"to": "Jump", "conditions": [{"parameter": "Jump", "mode": "If"}]}]},
    {"name": "Upper", "weight": 1.0, "ikPass": true, "states": [
      {"name": "Empty"},
      {"name": "Reload", "clip": "Reload", "transitions": [{"to": "Empty", "hasExitTime": true, "exitTime": 1.0}]}],
     "anyState": [{"to": "Reload", "conditions": [{"parameter": "Reload", "mode": "If"}]}]}]
})";

class Steps : public Engine::Behaviour, public Engine::IAnimationEventReceiver, public Engine::IAnimatorIKReceiver {
public:
    Engine::Animator* animator = nullptr;
    uint64_t steps = 0;
    bool OnAnimationEvent(const Engine::AnimationEvent&) override {
        ++steps;
        return true;
    }
    void OnIKPass(int) override { animator->SetIKPositionWeight(Engine::AvatarIKGoal::LeftHand, 1.0f); }
};

void AnimatorUpdate(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    Engine::World world;
    auto parsed = Engine::Json::Parse(kController);
    std::shared_ptr<const Engine::AnimatorController> controller =
        Engine::AnimatorController::FromDict(*parsed->AsDict(), "Soldier");
    std::vector<Engine::Animator*> animators;
    for (int i = 0; i < units; ++i) {
        Engine::SceneObject* unit = world.CreateObject("Unit");
        auto* animator = unit->AddComponent<Engine::Animator>();
        animator->SetController(controller);
        unit->AddComponent<Steps>()->animator = animator;
        animators.push_back(animator);
    }
    Engine::AnimatorUpdater& system = Engine::AnimatorUpdater::Of(world);
    const int32_t speed = Engine::Animator::StringToHash("Speed");
    uint64_t frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < units; ++i) {
            // Speeds sweep 0 to 1 and back, out of step between units; now and then a jump or a reload.
            const float phase = static_cast<float>((frame + static_cast<uint64_t>(i) * 7) % 240) / 120.0f;
            animators[static_cast<size_t>(i)]->SetFloat(speed, phase > 1.0f ? 2.0f - phase : phase);
            if ((frame + static_cast<uint64_t>(i)) % 97 == 0) animators[static_cast<size_t>(i)]->SetTrigger("Jump");
            if ((frame + static_cast<uint64_t>(i)) % 131 == 0) animators[static_cast<size_t>(i)]->SetTrigger("Reload");
        }
        system.Update(kDt);
    }
    state.SetItemsProcessed(state.iterations() * units);
}

// One unit of the bare reference: the base layer (idle 2 s, walk 1 s, run 0.6 s; footsteps half
// way through walk and run) and the upper layer (reload 1.5 s).
struct PlainUnit {
    int current = 0, previous = 0;
    float time = 0.0f, previousTime = 0.0f, fade = 1.0f;
    float reload = -1.0f;
    float weights[4] = {1.0f, 0.0f, 0.0f, 0.0f};
};

constexpr float kLengths[3] = {2.0f, 1.0f, 0.6f};

void PlainKeyframeLoop(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    std::vector<PlainUnit> all(static_cast<size_t>(units));
    uint64_t frame = 0, steps = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < units; ++i) {
            PlainUnit& u = all[static_cast<size_t>(i)];
            const float phase = static_cast<float>((frame + static_cast<uint64_t>(i) * 7) % 240) / 120.0f;
            const float speed = phase > 1.0f ? 2.0f - phase : phase;
            const int wanted = speed > 0.6f ? 2 : speed > 0.1f ? 1 : 0;
            if (wanted != u.current) {
                u.previous = u.current;
                u.previousTime = u.time;
                u.current = wanted;
                u.time = 0.0f;
                u.fade = 0.0f;
            }
            const float length = kLengths[u.current];
            const float before = u.time;
            u.time = std::fmod(u.time + kDt, length);
            const float footstep = length * 0.5f;
            if (u.current > 0 && ((before < footstep && u.time >= footstep) || (u.time < before && footstep >= before))) ++steps;
            u.previousTime = std::fmod(u.previousTime + kDt, kLengths[u.previous]);
            u.fade = std::min(1.0f, u.fade + kDt / 0.2f);
            u.weights[0] = u.weights[1] = u.weights[2] = 0.0f;
            u.weights[u.previous] += 1.0f - u.fade;
            u.weights[u.current] += u.fade;
            if ((frame + static_cast<uint64_t>(i)) % 131 == 0) u.reload = 0.0f;
            if (u.reload >= 0.0f) {
                u.reload += kDt;
                u.weights[3] = 1.0f;
                if (u.reload >= 1.5f) {
                    u.reload = -1.0f;
                    u.weights[3] = 0.0f;
                }
            }
        }
        benchmark::DoNotOptimize(all.data());
    }
    benchmark::DoNotOptimize(steps);
    state.SetItemsProcessed(state.iterations() * units);
}

} // namespace

BENCHMARK(AnimatorUpdate)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainKeyframeLoop)->Arg(100)->Unit(benchmark::kMicrosecond);
