#pragma once

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "core/bus/ISubscriber.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/EventHandlers.h"

#include <string>
#include <vector>

namespace Qorv::ZIVIDA {

class GameManagerWumpe;

/// What the two map carousels share: the snap anchors (the last child of each icon), the centre
/// (the scroll view's own position: its pivot), the move of the content and the played location's
/// anchor. The played location is found by its record, not by its place among all records, so
/// hidden locations (which have no icon) never shift it.
class ScrollRectSnapBase : public Engine::Behaviour,
                           public ISubscriber,
                           public Engine::UI::IBeginDragHandler,
                           public Engine::UI::IEndDragHandler {
public:
    Engine::Ref<Engine::UI::ScrollRect> scrollRect;
    float velocityThreshold = 10.0f;
    float speed = 5.0f;
    float contentStartOffset = 0.0f;
    float speedMinThreshold = 0.001f;

    std::string Description() const override { return "[ScrollRectSnap] " + Name(); }
    void SetDescription(const std::string& value) override;

    void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override;

    /// Moves the content so that the target stands exactly at the centre.
    void SnapImmediately();
    /// Moves the content by value along x.
    void Snap(float value);
    /// The anchor nearest the centre (the first on a tie), or nullptr.
    Engine::SceneObject* FindNearestValue() const;
    /// x of an anchor from the centre.
    float X(const Engine::SceneObject* anchor) const;

    const std::vector<Engine::Ref<Engine::SceneObject>>& PossibleTargets() const { return possibleTargets; }
    Engine::SceneObject* Target() const { return target.Get(); }
    bool Dragging() const { return dragging; }
    bool CanSnap() const { return canSnap; }
    float Speed() const { return speed; }
    Engine::UI::RectTransform* Content() const { return content.Get(); }

protected:
    void DeclareBaseFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, scrollRect);
        QORV_FIELD(v, velocityThreshold);
        QORV_FIELD(v, speed);
        QORV_FIELD(v, contentStartOffset);
        QORV_FIELD(v, speedMinThreshold);
    }
    void OnStarted() override;
    void OnDestroyed() override;
    /// Collects the anchors (the last child of each icon, named by its place).
    void CollectTargets();
    /// The anchor of the played location, or nullptr (a designer error: the jump is skipped).
    Engine::SceneObject* PlayedTarget();
    int IndexOf(const Engine::SceneObject* anchor) const;
    /// The interpolated move toward the target; true when it ended at the centre.
    bool MoveTowardTarget(float dt);
    void SetContentX(float x);
    GameManagerWumpe* Manager();

    float originalSpeed = 5.0f;
    Engine::Ref<Engine::UI::RectTransform> content;
    std::vector<Engine::Ref<Engine::SceneObject>> possibleTargets;
    Engine::Ref<Engine::SceneObject> target;
    Engine::Ref<Engine::SceneObject> cachedTarget;
    bool dragging = false;
    bool canSnap = false;
    Engine::Ref<GameManagerWumpe> gameManagerWumpe;
};

/// The endless carousel of the map: after a swipe it settles on the location nearest the centre
/// and rotates the icons so that the row never runs out at either end; the arrows step one
/// location; on the way back to the map (RequestPage [Base]) it jumps to the played location.
///
/// Designer fields: "scrollRect", "velocityThreshold" (10), "speed" (5), "contentStartOffset",
/// "speedMinThreshold" (0.001), "scrollMaxVelocity" (a faster drag is dropped; 5000).
class ScrollRectSnap3 : public ScrollRectSnapBase {
public:
    float scrollMaxVelocity = 5000.0f;
    void DeclareFields(Engine::FieldVisitor& v) {
        DeclareBaseFields(v);
        QORV_FIELD(v, scrollMaxVelocity);
    }

    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    void MoveLeft();
    void MoveRight();
    /// The last icon becomes the first, cycles times.
    void ShiftRight(int cycles);
    /// The first icon becomes the last, cycles times.
    void ShiftLeft(int cycles);
    /// Drops a drag: the view is disabled and enabled again.
    void ResetScrollRect();

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    static Engine::Routine Prepare(Engine::Ref<ScrollRectSnap3> self);
    void Settle();
    void RebuildLayout();
    bool skipTargetSearch = false;
};

/// The older, finite carousel: the icons keep their order, it snaps in the late frame to the
/// anchor nearest the centre, and every page request centres the played location. A row of fewer
/// than four icons starts on its last icon instead of the fourth.
///
/// Designer fields: "scrollRect", "velocityThreshold" (10), "speed" (5), "contentStartOffset",
/// "speedMinThreshold" (0.001).
class ScrollRectSnap2 : public ScrollRectSnapBase {
public:
    void DeclareFields(Engine::FieldVisitor& v) { DeclareBaseFields(v); }
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    void OnStarted() override;
    void OnLateFrame() override;

private:
    static Engine::Routine Prepare(Engine::Ref<ScrollRectSnap2> self);
    int sign = 1;
};

} // namespace Qorv::ZIVIDA
