#pragma once

#include "core/types/StatisticParameter.h"
#include "engine/Fields.h"

#include <cstdint>
#include <string>

namespace Qorv {

/// A designer row of the awards: experience and credits per unit of one statistic. A row whose
/// parameter is None is not used.
struct AwardParameter {
    std::string name;
    StatisticParameter parameterType = StatisticParameter::None;
    int32_t experience = 0;
    int32_t credits = 0;

    AwardParameter() = default;
    AwardParameter(int32_t experience, int32_t credits, StatisticParameter parameterType)
        : parameterType(parameterType), experience(experience), credits(credits) {}

    StatisticParameter ParameterType() const { return parameterType; }
    void SetParameterType(StatisticParameter value) { parameterType = value; }
    int32_t Experience() const { return experience; }
    void SetExperience(int32_t value) { experience = value; }
    int32_t Credits() const { return credits; }
    void SetCredits(int32_t value) { credits = value; }

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, name);
        QORV_FIELD(v, parameterType);
        QORV_FIELD(v, experience);
        QORV_FIELD(v, credits);
    }
};

} // namespace Qorv
