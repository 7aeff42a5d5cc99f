#pragma once

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "core/bus/ISubscriber.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "editions/kids/ScrollRectSnapBase.h"

#include <string>
#include <vector>

namespace Qorv::ZIVIDA {

class GameManagerWumpe;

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

} // namespace Qorv::ZIVIDA
