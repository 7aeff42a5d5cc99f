#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"

namespace Qorv {

// A typed layout of a busy message (its catalogue entry is in core/bus/Message.h). Parameters()
// builds the array a sender passes; Read() reads it back the way the receivers always have, by type
// and position with ExtensionMethods::Get, so a message of another layout reads as the zero values
// a receiver refuses.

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

} // namespace Qorv
