#pragma once

#include "action/units/Axis.h"
#include "action/weapons/aiming/AimingSystemBase.h"

namespace Qorv {

/// Turns a part of a unit by the input axes: every frame the part's facing swings towards
/// axisInput, whose x is minus the xAxis value and whose z is minus the yAxis value of the input
/// service's per-axis Message::Axis. Subscribes to the input service when it starts and leaves it
/// when destroyed.
///
/// Designer fields after the base's: xAxis (Horizontal), yAxis (Vertical), axisInput.
class AimingSystemManual : public AimingSystemBase {
public:
    Axis xAxis = Axis::Horizontal;
    Axis yAxis = Axis::Vertical;
    glm::vec3 axisInput{0.0f};

    void DeclareFields(Engine::FieldVisitor& v) {
        AimingSystemBase::DeclareFields(v);
        QORV_FIELD(v, xAxis);
        QORV_FIELD(v, yAxis);
        QORV_FIELD(v, axisInput);
    }

    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;
};

} // namespace Qorv
