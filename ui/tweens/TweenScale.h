#pragma once

#include "engine/Fields.h"
#include "ui/tweens/TweenBase.h"

#include <glm/glm.hpp>

#include <string>

namespace Qorv::UI {

/// A tween record of the local scale. A record without an id takes the next number of a
/// process-wide counter the first time it plays ("0", "1", ...), and keeps it.
///
/// Designer fields after TweenBase's: "id" (empty), "startValue" (1, 1, 1), "targetValue"
/// (1.1, 1.1, 1.1), "setOnStart" (false: with true the scale jumps to startValue before it plays).
class TweenScale : public TweenBase {
public:
    std::string id;
    glm::vec3 startValue{1.0f};
    glm::vec3 targetValue{1.1f};
    bool setOnStart = false;

    void DeclareFields(Engine::FieldVisitor& v) {
        TweenBase::DeclareFields(v);
        QORV_FIELD(v, id);
        QORV_FIELD(v, startValue);
        QORV_FIELD(v, targetValue);
        QORV_FIELD(v, setOnStart);
    }

    /// Not in use: false. Without a target: "Transform is null! Id Script is " + id, false.
    bool Play() override;
};

} // namespace Qorv::UI
