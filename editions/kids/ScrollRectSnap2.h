#pragma once

#include "editions/kids/ScrollRectSnapBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Qorv::ZIVIDA {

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
