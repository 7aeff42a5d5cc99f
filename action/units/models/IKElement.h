#pragma once

#include "action/units/contracts/IIKElement.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Qorv {

/// One inverse-kinematics goal of a model (design data): the limb (left foot 0, right foot 1, left
/// hand 2, right hand 3) put on a target transform while active.
class IKElement : public IIKElement {
public:
    bool Active() const override { return active; }
    void SetActive(bool value) override { active = value; }
    int Goal() const override { return goal; }
    IKType Type() const override { return type; }
    /// Nothing without a target. With value and active: the goal's position and rotation weights
    /// become 1 and its IK position and rotation the target's; otherwise both weights become 0.
    void Enable(Engine::Animator* animator, bool value) override;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, name);
        QORV_FIELD(v, goal);
        QORV_FIELD(v, targetPosition);
        QORV_FIELD(v, active);
        QORV_FIELD(v, type);
    }

    std::string name;
    int goal = 3;
    Engine::Ref<Engine::SceneObject> targetPosition;
    bool active = true;
    IKType type = IKType::ThirdPerson;
};

} // namespace Qorv
