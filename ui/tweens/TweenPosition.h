#pragma once

#include "engine/Fields.h"
#include "ui/tweens/TweenBase.h"

#include <glm/glm.hpp>

namespace Qorv::UI {

/// A tween record of the local position.
///
/// Designer fields after TweenBase's: "startValue" (1, 1, 1), "targetValue" (1.1, 1.1, 1.1).
class TweenPosition : public TweenBase {
public:
    glm::vec3 startValue{1.0f};
    glm::vec3 targetValue{1.1f};

    void DeclareFields(Engine::FieldVisitor& v) {
        TweenBase::DeclareFields(v);
        QORV_FIELD(v, startValue);
        QORV_FIELD(v, targetValue);
    }

    /// Not in use: false; otherwise starts the tween and gives true (without a target the tween
    /// entry point logs and starts nothing).
    bool Play() override;
};

} // namespace Qorv::UI
