#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"
#include "engine/platform/KeyCode.h"

#include <string>

namespace Qorv::UI {

/// Every frame in which keyCode goes down: the animator keeps its state while disabled from then on,
/// and its bool parameter boolName is set to boolValue. Without an animator nothing happens.
///
/// Designer fields: "anim", "keyCode" (None), "boolName", "boolValue" (false).
class SetAnimBoolOnKeyPress : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Animator> anim;
    Engine::Platform::KeyCode keyCode = Engine::Platform::KeyCode::None;
    std::string boolName;
    bool boolValue = false;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, anim);
        QORV_FIELD(v, keyCode);
        QORV_FIELD(v, boolName);
        QORV_FIELD(v, boolValue);
    }

protected:
    void OnFrame() override;
};

} // namespace Qorv::UI
