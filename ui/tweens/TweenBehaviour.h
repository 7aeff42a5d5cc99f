#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Callbacks.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "ui/tweens/TweenColor.h"
#include "ui/tweens/TweenPosition.h"
#include "ui/tweens/TweenScale.h"

#include <memory>

namespace Qorv::UI {

/// Plays up to three tween records while its object is shown: when the object is activated it
/// plays them (with tweenOnStart) and listens to their per-cycle ends; when it is deactivated it
/// stops listening and stops them, in the order scale, position, colour. OnEndTween is told after
/// every cycle of every record.
///
/// Designer fields: "tweenScale", "tweenPosition", "tweenColor" (records, each may be absent),
/// "tweenOnStart" (true).
class TweenBehaviour : public SceneBehaviourBase {
public:
    std::shared_ptr<TweenScale> tweenScale;
    std::shared_ptr<TweenPosition> tweenPosition;
    std::shared_ptr<TweenColor> tweenColor;
    bool tweenOnStart = true;

    /// Told after every cycle of every record.
    Engine::Callbacks<> OnEndTween;

    void DeclareFields(Engine::FieldVisitor& v);

    /// Plays each present record in the order scale, position, colour; a record in use that does
    /// not start logs "'<object>' can't start tweenScale" (tweenPosition, tweenColor).
    void Tween();
    /// Tells OnEndTween.
    void OnEndTweenMethod();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // The present records in order, with the names their log lines use.
    struct Slot {
        TweenBase* record;
        const char* name;
        Engine::Connection* end;
    };
    template <class F>
    void ForEachRecord(F&& f);

    // The ends of the records' tweens, heard while enabled.
    Engine::Connection scaleEnd;
    Engine::Connection positionEnd;
    Engine::Connection colorEnd;
};

} // namespace Qorv::UI
