#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "ui/tweens/TweenMode.h"

namespace Qorv::UI {

/// Makes its object pop every time it is shown: the scale grows from startScale (the x of the local
/// scale when the object was created) by scaleFactor of itself and, with PingPong, shrinks back.
/// Hidden, its tweens stop and the scale is reset to startScale on every axis.
///
/// Designer fields: "scaleFactor" (0.35), "duration" (0.15), "cycles" (1), "tweenMode" (PingPong).
class PopOnShow : public SceneBehaviourBase {
public:
    float scaleFactor = 0.35f;
    float duration = 0.15f;
    int cycles = 1;
    TweenMode tweenMode = TweenMode::PingPong;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, scaleFactor);
        QORV_FIELD(v, duration);
        QORV_FIELD(v, cycles);
        QORV_FIELD(v, tweenMode);
    }

    /// The scale the pop starts from and returns to.
    float StartScale() const { return startScale; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    float startScale = 1.0f;
};

} // namespace Qorv::UI
