#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"

namespace Qorv::UI {

/// Flashes a caption: while its object is active the caption turns white when it is red and red
/// otherwise, at once and then every Interval seconds.
///
/// Designer field: "captionLabel".
class ClassesTextBlincker : public SceneBehaviourBase {
public:
    /// Seconds between two colour changes.
    static constexpr double Interval = 0.4;

    Engine::Ref<Engine::UI::Text> captionLabel;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, captionLabel); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    static Engine::Routine Blink(Engine::Ref<ClassesTextBlincker> self);
    void Flip();

    Engine::RoutineHandle blink;
};

} // namespace Qorv::UI
