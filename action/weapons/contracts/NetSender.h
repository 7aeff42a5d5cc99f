#pragma once

#include <string>

namespace Qorv {

/// Who sent a message that arrives over the network match service. The network events service and
/// the match master put one into every message they hand on from a peer (Message::NetMessageReceive,
/// a relayed Message::ShellRequest), so the receiver can check that the sender may ask for it;
/// a message without one was made on this device.
struct NetSender {
    /// The sending peer's player number (INetPlayer::PlayerID of its own player).
    int playerId = -1;
    /// The sender is the match master.
    bool master = false;
};

/// "NetSender(player, master)" for debug texts.
inline std::string ToString(const NetSender& sender) {
    return "NetSender(" + std::to_string(sender.playerId) + (sender.master ? ", master)" : ")");
}

} // namespace Qorv
