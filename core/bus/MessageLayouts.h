#pragma once

#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/bus/MessageParameters.h"
#include "core/files/ReferenceType.h"
#include "core/types/StatisticParameter.h"

#include <string>

namespace Qorv {

// Typed layouts of the busiest messages (their catalogue entries are in core/bus/Message.h). Parameters()
// builds the array a sender passes; Read() reads it back the way the receivers always have, by type
// and position with ExtensionMethods::Get, so a message of another layout reads as the zero values
// a receiver refuses, exactly as before.

/// Message::Button [ButtonKey, ButtonMode].
struct ButtonMessage {
    // The zero values a read gives when the message carries no key or mode.
    ButtonKey key = ButtonKey::Fire1;
    ButtonMode mode = ButtonMode::Down;

    MessageParameters Parameters() const { return {key, mode}; }
    /// True for this key in this mode.
    bool Is(ButtonKey k, ButtonMode m) const { return key == k && mode == m; }
    static ButtonMessage Read(const MessageParameters& parameters);
    /// Whether the message carries a key at all: a missing key reads as Fire1, the zero value.
    static bool HasKey(const MessageParameters& parameters);
};

/// Message::ItemShopBuy [ReferenceType, record id, fast buy].
struct ItemShopBuyMessage {
    ReferenceType type = ReferenceType::None;
    std::string id;
    /// The fast-buy button's purchase: a bought ship goes straight into a free slot.
    bool fastBuy = false;

    MessageParameters Parameters() const { return {type, id, fastBuy}; }
    static ItemShopBuyMessage Read(const MessageParameters& parameters);
};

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
