#pragma once

#include "action/units/contracts/HandsAnimationType.h"
#include "engine/Fields.h"

#include <string>
#include <vector>

namespace Qorv {

/// The clips of one hands trigger, on one layer of the clip player.
struct AnimationClips {
    std::string name;
    int layer = 0;
    HandsAnimationType type = HandsAnimationType::None;
    std::vector<std::string> clips;

    int Layer() const { return layer; }
    HandsAnimationType Type() const { return type; }
    const std::vector<std::string>& Clips() const { return clips; }

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, name);
        QORV_FIELD(v, layer);
        QORV_FIELD(v, type);
        QORV_FIELD(v, clips);
    }
};

} // namespace Qorv
