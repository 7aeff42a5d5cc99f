#pragma once

#include "core/bus/ISubscriber.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/items/IUIItem.h"

#include <string>

namespace Qorv {
class IHighlightable;
}

namespace Qorv::UI {

/// The name label above a unit in battle: the target's label in its team's colour (the team
/// service, StaticType::TeamManager; white without one), flashing white for 0.1 s when the unit is
/// hit (Message::Hit; one flash at a time). Unless alwaysShow, it is shown only while its target is
/// the highlighted object (Message::Highlighted). A label is a player's name: it is escaped for
/// rich text. It subscribes to the UI service when initialised and leaves it when destroyed.
///
/// Designer fields after UIBase's: "label", "level", "invisibleGroup" (kept for the templates),
/// "alwaysShow".
class LoginContext : public UIBase, public ISubscriber, public IUIItem {
public:
    /// Seconds of the hit flash towards white (and as long back).
    static constexpr float HitFlashTime = 0.1f;

    Engine::Ref<Engine::UI::Text> label;
    Engine::Ref<Engine::SceneObject> level;
    Engine::Ref<Engine::SceneObject> invisibleGroup;
    bool alwaysShow = false;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, label);
        QORV_FIELD(v, level);
        QORV_FIELD(v, invisibleGroup);
        QORV_FIELD(v, alwaysShow);
    }

    /// "[LoginContext] " + the name of its rectangle's object.
    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    // IUIItem
    void Move(int) override {}
    /// The first IHighlightable is the target, the first bool alwaysShow; subscribes to the UI
    /// service and hides itself unless alwaysShow.
    void Initialize(const MessageParameters& parameters) override;
    void DestroySelf() override;
    int ID() const override { return 0; }
    void SetID(int) override {}
    UIItemType ItemType() const override { return UIItemType::ItemLoginContext; }

    /// Anchors the label at the target: its text and team colour; nullptr clears the anchor.
    void SetTarget(IHighlightable* target);
    IHighlightable* Target() const { return target.Get(); }
    /// The pivot the label follows, or nullptr.
    Engine::SceneObject* Anchor() const { return anchor.Get(); }
    bool Flashing() const { return animationHit.IsRunning(); }

protected:
    void OnDestroyed() override;

private:
    static Engine::Routine Flash(Engine::Ref<LoginContext> self, float time);

    Engine::Ref<IHighlightable> target;
    Engine::Ref<Engine::SceneObject> anchor;
    Engine::RoutineHandle animationHit;
};

} // namespace Qorv::UI
