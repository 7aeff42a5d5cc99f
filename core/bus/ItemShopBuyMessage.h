#pragma once

#include "core/bus/MessageParameters.h"
#include "core/files/ReferenceType.h"

#include <string>

namespace Qorv {

// A typed layout of a busy message (its catalogue entry is in core/bus/Message.h). Parameters()
// builds the array a sender passes; Read() reads it back the way the receivers always have, by type
// and position with ExtensionMethods::Get, so a message of another layout reads as the zero values
// a receiver refuses.

/// Message::ItemShopBuy [ReferenceType, record id, fast buy].
struct ItemShopBuyMessage {
    ReferenceType type = ReferenceType::None;
    std::string id;
    /// The fast-buy button's purchase: a bought ship goes straight into a free slot.
    bool fastBuy = false;

    MessageParameters Parameters() const { return {type, id, fastBuy}; }
    static ItemShopBuyMessage Read(const MessageParameters& parameters);
};

} // namespace Qorv
