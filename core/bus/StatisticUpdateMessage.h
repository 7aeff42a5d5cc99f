#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/StatisticParameter.h"

namespace Qorv {

// A typed layout of a busy message (its catalogue entry is in core/bus/Message.h). Parameters()
// builds the array a sender passes; Read() reads it back the way the receivers always have, by type
// and position with ExtensionMethods::Get, so a message of another layout reads as the zero values
// a receiver refuses.

/// Message::StatisticUpdate [StatisticParameter, float value, bool add].
struct StatisticUpdateMessage {
    StatisticParameter parameter = StatisticParameter::Damage;
    float value = 0.0f;
    /// Added to the count; false sets it.
    bool add = false;

    MessageParameters Parameters() const { return {parameter, value, add}; }
    static StatisticUpdateMessage Read(const MessageParameters& parameters);
};

} // namespace Qorv
