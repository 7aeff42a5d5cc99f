#pragma once

#include "core/types/StatisticParameter.h"

namespace Qorv {

/// One line of a match's statistics table: a statistic and its value.
struct StatisticItem {
    StatisticParameter parameter = StatisticParameter::None;
    float value = 0.0f;

    StatisticItem() = default;
    StatisticItem(StatisticParameter parameter, float value) : parameter(parameter), value(value) {}

    /// The value as the tables show it: accuracy in percent, everything else as counted.
    float Value() const { return parameter == StatisticParameter::Accuracy ? value * 100.0f : value; }

    bool operator==(const StatisticItem&) const = default;
};

} // namespace Qorv
