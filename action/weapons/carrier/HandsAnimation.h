#pragma once

#include "action/units/contracts/HandsAnimationType.h"
#include "action/units/contracts/IAnimatorSubscriber.h"
#include "action/weapons/carrier/AnimationClips.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {
class Animation;
}

namespace Qorv {

/// Plays the first-person hands clips of a weapon on the object's clip player. An
/// AnimationRequest plays its HandsAnimationType (Reload when it carries none, as the weapon's
/// reload request does) 0.25 s later, cross-fading in one of that type's clips picked at random;
/// a type without clips plays nothing. When it starts, each clip goes to its entry's layer and the
/// Idle clips play. Each type is listed once; a later entry of a type is reported and left out.
///
/// Designer field: clips.
class HandsAnimation : public SceneBehaviourBase, public IAnimatorSubscriber {
public:
    /// Seconds between a request and its clip.
    static constexpr double RequestDelay = 0.25;
    /// Cross-fade of a clip, in seconds.
    static constexpr float FadeLength = 0.3f;

    std::vector<AnimationClips> clips;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, clips); }

    /// The object's name.
    std::string Description() const override { return Name(); }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Takes the object's clip player.
    void Init();
    /// Cross-fades to a random clip of the type; nothing for a type without clips.
    void TryPlayAnimation(HandsAnimationType type);

protected:
    void OnStarted() override;

private:
    const AnimationClips* Find(HandsAnimationType type);
    static Engine::Routine PlayLater(Engine::Ref<HandsAnimation> self, HandsAnimationType type);

    Engine::Ref<Engine::Animation> animation;
    std::map<HandsAnimationType, size_t> clipsDictionary;
    bool dictionaryBuilt = false;
};

} // namespace Qorv
