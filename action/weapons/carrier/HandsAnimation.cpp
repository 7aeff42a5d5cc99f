/*
 * Turns animation requests into cross-fades on the object's clip player. Reaction starts a delayed
 * routine, which calls TryPlayAnimation, which looks the type up through Find and picks a clip.
 * The player comes from Init, called from outside or by OnStarted, and without one nothing plays.
 */
#include "action/weapons/carrier/HandsAnimation.h"
#include "action/weapons/carrier/AnimationClips.h"

#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"

namespace Qorv {

void HandsAnimation::Init() { animation.Reset(Owner()->GetComponent<Engine::Animation>()); }

// Builds the index on the first lookup and never again, so entries added to clips later are not
// found. It stores positions, not pointers, and emplace keeps the first entry of a type.
const AnimationClips* HandsAnimation::Find(HandsAnimationType type) {
    if (!dictionaryBuilt) {
        dictionaryBuilt = true;
        for (size_t i = 0; i < clips.size(); ++i) {
            if (!clipsDictionary.emplace(clips[i].type, i).second)
                Engine::Log::Error(Description() + ": hands clips of " + ToString(clips[i].type) +
                                       " are listed twice; the later entry is left out",
                                   this);
        }
    }
    const auto found = clipsDictionary.find(type);
    return found == clipsDictionary.end() ? nullptr : &clips[found->second];
}

void HandsAnimation::OnStarted() {
    if (!animation) Init();
    if (Engine::Animation* player = animation.Get())
        for (const AnimationClips& entry : clips)
            for (const std::string& clip : entry.clips)
                if (Engine::AnimationState* state = player->State(clip)) state->layer = entry.layer;
    // Played after the layers are assigned, so the first clip already runs on its own layer.
    TryPlayAnimation(HandsAnimationType::Idle);
}

void HandsAnimation::TryPlayAnimation(HandsAnimationType type) {
    const AnimationClips* entry = Find(type);
    Engine::Animation* player = animation.Get();
    if (!entry || entry->clips.empty() || !player) return;
    // The pick is used as an index, so the upper bound must be exclusive: three clips allow 0, 1
    // and 2.
    const int pick = Engine::Random::Range(0, static_cast<int>(entry->clips.size()));
    player->CrossFade(entry->clips[static_cast<size_t>(pick)], FadeLength);
}

Engine::Routine HandsAnimation::PlayLater(Engine::Ref<HandsAnimation> self, HandsAnimationType type) {
    co_await Engine::WaitSeconds{RequestDelay};
    // The component may be gone after the wait, hence the Ref instead of a plain this.
    if (HandsAnimation* hands = self.Get()) hands->TryPlayAnimation(type);
}

void HandsAnimation::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::AnimationRequest) return;
    // A request without a hands type reads Reload, the type's zero.
    StartRoutine(PlayLater(Engine::Ref<HandsAnimation>(this), ExtensionMethods::Get<HandsAnimationType>(parameters, 0)));
}

} // namespace Qorv
