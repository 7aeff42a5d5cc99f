/*
 * Decides whether a network message may be acted on, judging by the sender it carries. Both checks
 * take that sender from SenderOf, let the master through at once and otherwise log a refusal under
 * the caller's label.
 */
#include "action/weapons/NetChecks.h"

#include "action/units/contracts/IMaster.h"
#include "action/units/contracts/INetPlayer.h"
#include "core/bus/MessageParameter.h"
#include "core/registry/ExtensionsBase.h"
#include "engine/Log.h"

#include <string>

namespace Qorv::NetChecks {

std::optional<NetSender> SenderOf(const MessageParameters& parameters) {
    // The first sender found wins; its position among the parameters does not matter.
    for (const MessageParameter& p : parameters)
        if (const NetSender* sender = p.As<NetSender>()) return *sender;
    return std::nullopt;
}

bool FromPerformerOrMaster(const MessageParameters& parameters, int performerId, std::string_view what) {
    const std::optional<NetSender> sender = SenderOf(parameters);
    if (sender && sender->master) return true;
    if (sender) {
        // A missing master service or an unresolved performer leaves named null, which falls
        // through to the refusal.
        auto* master = dynamic_cast<IMaster*>(ExtensionsBase::Instance(StaticType::Master));
        INetPlayer* named = master ? master->GetPlayerByOwnerID(performerId) : nullptr;
        // Two kinds of id meet here: performerId selects the player, and that player's PlayerID
        // must equal the sender's. If performer 7 belongs to player 2, sender 2 passes and sender
        // 3 is refused.
        if (named && named->PlayerID() == sender->playerId) return true;
    }
    Engine::Log::Error(std::string(what) + " refused: " + (sender ? ToString(*sender) : std::string("no sender")) +
                       " does not play performer " + std::to_string(performerId) + " and is not the master");
    return false;
}

bool FromMaster(const MessageParameters& parameters, std::string_view what) {
    const std::optional<NetSender> sender = SenderOf(parameters);
    if (sender && sender->master) return true;
    Engine::Log::Error(std::string(what) + " refused: " + (sender ? ToString(*sender) : std::string("no sender")) +
                       " is not the master");
    return false;
}

} // namespace Qorv::NetChecks
