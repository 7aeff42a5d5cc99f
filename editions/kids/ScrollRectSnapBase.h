#pragma once

#include "core/bus/ISubscriber.h"
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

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

} // namespace Qorv::ZIVIDA
