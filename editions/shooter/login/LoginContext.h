#pragma once

#include "core/bus/ISubscriber.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"
#include "action/match/labels/ItemContext.h"
#include "ui/items/IUIItem.h"

#include <string>

namespace Qorv {
class IDamageHandler;
class IHighlightable;
}

namespace Qorv::UI {

/// The name label above a unit in battle, a world-anchored item that follows its target's pivot:
/// the target's label in its team's colour (the team service, StaticType::TeamManager; white
/// without one), flashing white for 0.1 s when the unit is hit (Message::Hit naming the unit, or
/// naming no object; one flash at a time). Unless alwaysShow, it is shown only while its target is
/// the highlighted object (Message::Highlighted). A label is a player's name: it is escaped for
/// rich text. A damage handler among its parameters fills the hit-point bar (HitPointsContext) on
/// its object and tells the label when its unit is down (a Hit whose hit points are at their
/// minimum): the label is hidden from then until the unit's Respawn. It subscribes to the UI
/// service and to that handler when initialised and leaves both when destroyed.
///
/// Designer fields after ItemContext's: "label", "level", "invisibleGroup" (kept for the
/// templates), "alwaysShow".
class LoginContext : public ItemContext, public ISubscriber, public IUIItem {
public:
    /// Seconds of the hit flash towards white (and as long back).
    static constexpr float HitFlashTime = 0.1f;

    Engine::Ref<Engine::UI::Text> label;
    Engine::Ref<Engine::SceneObject> level;
    Engine::Ref<Engine::SceneObject> invisibleGroup;
    bool alwaysShow = false;

    void DeclareFields(Engine::FieldVisitor& v) {
        ItemContext::DeclareFields(v);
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
    /// The first IHighlightable is the target, the first IDamageHandler goes to the hit-point bar,
    /// the first bool is alwaysShow; subscribes to the UI service and hides itself unless alwaysShow.
    void Initialize(const MessageParameters& parameters) override;
    void DestroySelf() override;
    int ID() const override { return 0; }
    void SetID(int) override {}
    UIItemType ItemType() const override { return UIItemType::ItemLoginContext; }

    using ItemContext::SetTarget;
    /// Anchors the label at the target's pivot: its text and team colour; nullptr clears the
    /// anchor (and hides the label).
    void SetTarget(IHighlightable* value);
    IHighlightable* Highlightable() const { return highlightable.Get(); }
    /// The pivot the label follows, or nullptr.
    Engine::SceneObject* Anchor() const { return ItemContext::Target(); }
    bool Flashing() const { return animationHit.IsRunning(); }
    /// True while its unit is down (between the hit that took its last hit points and its respawn).
    bool Down() const { return down; }

protected:
    void OnDestroyed() override;
    /// A label whose unit went has nothing left to name: it goes too.
    void TargetLost() override { DestroySelf(); }

private:
    static Engine::Routine Flash(Engine::Ref<LoginContext> self, float time);
    /// True when a hit naming that object (or none) is a hit on the target.
    bool HitsTarget(const Engine::SceneObject* hit) const;

    /// The unit's news (its hit points as a Clamper, Respawn): hidden while down.
    void UnitNews(Qorv::Message message, const MessageParameters& parameters);

    Engine::Ref<IHighlightable> highlightable;
    Engine::Ref<IDamageHandler> handler;
    Engine::RoutineHandle animationHit;
    bool down = false;
};

} // namespace Qorv::UI
