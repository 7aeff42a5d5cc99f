#pragma once

#include "action/weapons/contracts/NetSender.h"
#include "core/bus/MessageParameters.h"

#include <optional>
#include <string_view>

namespace Qorv::NetChecks {

/// The sender a message from the network carries, or none (a message made on this device).
std::optional<NetSender> SenderOf(const MessageParameters& parameters);

/// True when the message's sender is the match master, or the peer whose player the match master
/// names for performerId. Otherwise an error line naming what was refused and false (also for a
/// message without a sender and when there is no match master to ask).
bool FromPerformerOrMaster(const MessageParameters& parameters, int performerId, std::string_view what);

/// True when the message's sender is the match master; otherwise an error line and false.
bool FromMaster(const MessageParameters& parameters, std::string_view what);

} // namespace Qorv::NetChecks
