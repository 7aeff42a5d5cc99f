#pragma once

#include "action/match/labels/ItemContext.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/ui/Text.h"
#include "ui/items/IUIItem.h"

#include <string>

namespace Qorv::UI {

/// A floating damage number over a hit unit (UIItemType::ItemDamageContext). Initialize takes
/// [camera, hit point, damage, target]: it is placed at once over the hit point, shows the damage
/// truncated to a whole number and then follows the target. When it starts its animator's "State"
/// is set to a random state from 1 to 4; how it moves and how long it lives are those animation
/// states', whose clip event "DestroySelf" removes it; it goes at once when its unit goes.
///
/// Designer fields after ItemContext's: "id", "label", "animator".
class Damage : public ItemContext, public IUIItem, public Engine::IAnimationEventReceiver {
public:
    /// The integer parameter of the animator that picks the animation, and its states.
    static constexpr const char* StateParameter = "State";
    static constexpr int FirstState = 1;
    static constexpr int LastState = 4;

    int id = 0;
    Engine::Ref<Engine::UI::Text> label;
    Engine::Ref<Engine::Animator> animator;

    void DeclareFields(Engine::FieldVisitor& v) {
        ItemContext::DeclareFields(v);
        QORV_FIELD(v, id);
        QORV_FIELD(v, label);
        QORV_FIELD(v, animator);
    }

    // IUIItem
    /// Stands index heights below its place.
    void Move(int index) override;
    /// Reads the first camera, vec3 (the hit point), float (the damage) and scene object (the target).
    void Initialize(const MessageParameters& parameters) override;
    void DestroySelf() override;
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    UIItemType ItemType() const override { return UIItemType::ItemDamageContext; }

    /// "DestroySelf" from the animation destroys the number.
    bool OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override;

protected:
    void OnStarted() override;
    /// A number whose unit went has nothing left to stand over: it goes too.
    void TargetLost() override { DestroySelf(); }
};

} // namespace Qorv::UI
