#include "engine/animation/AnimatorUpdater.h"

#include "engine/World.h"
#include "engine/animation/Animator.h"

#include <memory>
#include <unordered_map>

namespace Engine {

namespace {

std::unordered_map<const World*, AnimatorUpdater*>& Systems() {
    static std::unordered_map<const World*, AnimatorUpdater*> systems;
    return systems;
}

} // namespace

AnimatorUpdater::~AnimatorUpdater() { Systems().erase(&world); }

AnimatorUpdater& AnimatorUpdater::Of(World& world) {
    auto& systems = Systems();
    if (auto it = systems.find(&world); it != systems.end()) return *it->second;
    std::shared_ptr<AnimatorUpdater> owned(new AnimatorUpdater(world));
    systems[&world] = owned.get();
    // The hook owns the system, so it lives as long as the world's frame. At the end of the frame
    // every parameter the frame set is in, and the states the next frame reads are up to date.
    World* w = &world;
    world.AddHook(World::Phase::EndOfFrame,
                  [owned, w] { owned->Update(static_cast<float>(w->GetTime().deltaTime)); });
    return *owned;
}

void AnimatorUpdater::Add(Animator& animator) {
    if (animator.listed) return;
    animator.listed = true;
    animators.emplace_back(&animator);
}

void AnimatorUpdater::Update(float dt) {
    // By index: an event receiver may enable another animator, which is appended.
    for (size_t i = 0; i < animators.size(); ++i) {
        Animator* a = animators[i].Get();
        if (a && a->IsActiveAndEnabled() && !a->IsDestroying()) a->Update(dt);
    }
    size_t kept = 0;
    for (size_t i = 0; i < animators.size(); ++i) {
        Animator* a = animators[i].Get();
        if (a && a->IsActiveAndEnabled() && !a->IsDestroying()) animators[kept++] = animators[i];
        else if (a) a->listed = false;
    }
    animators.resize(kept);
}

} // namespace Engine
