#pragma once

#include "engine/Callbacks.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/tweens/TweenMode.h"

namespace Qorv::UI {

/// A tween record edited on a template and played through the tween service's entry points. The
/// kinds (TweenScale, TweenPosition, TweenColor) say what it drives; the base starts nothing.
/// OnEndTween is told after every cycle of a tween the record started.
///
/// Designer fields: "use" (false), "time" (0.05), "delay" (-1: 0 or less is none), "cycles" (1; -1
/// endless), "mode" (PingPong), "transform" (the target).
class TweenBase : public Engine::Object {
public:
    ~TweenBase() override = default;

    bool use = false;
    float time = 0.05f;
    float delay = -1.0f;
    int cycles = 1;
    TweenMode mode = TweenMode::PingPong;
    Engine::Ref<Engine::SceneObject> transform;

    /// Told after every cycle of the record's tweens.
    Engine::Callbacks<> OnEndTween;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, use);
        QORV_FIELD(v, time);
        QORV_FIELD(v, delay);
        QORV_FIELD(v, cycles);
        QORV_FIELD(v, mode);
        QORV_FIELD(v, transform);
    }

    bool Use() const { return use; }
    Engine::SceneObject* Transform() const { return transform.Get(); }
    TweenMode Mode() const { return mode; }
    float Time() const { return time; }
    float Delay() const { return delay; }
    int Cycles() const { return cycles; }

    /// Starts the record's tween; gives whether it started. The base starts nothing and gives use.
    virtual bool Play();
    /// Stops every tween of the target.
    virtual void Stop();
    /// Tells OnEndTween; the kinds pass it to their tweens as the per-cycle callback.
    void OnEndTweenMethod();

protected:
    /// OnEndTweenMethod as a callback that does nothing once the record is gone.
    std::function<void()> EndCallback();
};

} // namespace Qorv::UI
