#pragma once

#include "editions/kids/hints/IHintMemoryCell.h"
#include "editions/kids/DataLocation.h"
#include "editions/kids/ItemLevel.h"
#include "editions/kids/curves/Bezier.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "ui/UIBase.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Qorv::ZIVIDA {

class ItemLevelBonus;

/// The key and the chest at the end of the maze. Hidden at the end of its first frame (its object
/// is active in the template so that it starts and the walker finds it), shown by Activate. A tap
/// counts only once its appear animation has ended ("tap_t"); the end of its opening animation
/// opens the chest ("open_t"), shows the smile and, a second later, wins the maze's bonus panel.
///
/// The animations' ends arrive as animation events "AnimationAppearComlpeted" and
/// "AnimationOpenComlpeted". A key without an animator controller has no animations: it is ready
/// as soon as it shows, and a tap opens it at once.
///
/// Designer fields: "chestAnimator", "smile".
class LevelMazeKey : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    Engine::Ref<Engine::Animator> chestAnimator;
    Engine::Ref<Engine::SceneObject> smile;
    bool animationAppearComlpeted = false;
    bool animationOpenComlpeted = false;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, chestAnimator);
        QORV_FIELD(v, smile);
    }

    void Activate();
    void AnimationAppearComlpeted() { animationAppearComlpeted = true; }
    /// The key's tap.
    void Tap();
    void AnimationOpenComlpeted();
    bool OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override;
    /// The key's own animator, taken when it first starts.
    Engine::Animator* KeyAnimator() const { return animator.Get(); }

protected:
    void OnCreated() override;

private:
    bool Animated() const;
    static Engine::Routine HideAtEndOfFrame(Engine::Ref<LevelMazeKey> self);
    static Engine::Routine WinAfter(Engine::Ref<LevelMazeKey> self);
    Engine::Ref<Engine::Animator> animator;
};

} // namespace Qorv::ZIVIDA

