#pragma once

#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Routine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Qorv {

/// The coins of the chest and the daily bonus. Give sends them as Message::AddMoney, one a frame,
/// round the page router's subscribers, from this object, which outlives the windows: a window
/// that closes or changes page meanwhile does not cut the payment short. Every AddMoney that goes
/// round the router adds one coin to the player's gold, whether a round listens or not, so a coin
/// sent is a coin kept. It listens to the UI service from its start.
///
/// Designer field: "resourceGoldId" ("resources.gold").
class CoinsReceiverZindle : public Engine::Behaviour, public ISubscriber {
public:
    std::string resourceGoldId = "resources.gold";

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, resourceGoldId); }

    /// The receiver of the scene, or nullptr.
    static CoinsReceiverZindle* Find();

    std::string Description() const override { return "[CoinsReceiverZindle] " + Name(); }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// Sends amount AddMoney messages with the parameters, one a frame starting now, then runs
    /// done (which must hold what it acts on weakly). The handle ends with the last coin.
    Engine::RoutineHandle Give(int64_t amount, MessageParameters coin, std::function<void()> done);
    /// Coins paid into gold in this run.
    int64_t Paid() const { return paid; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    static Engine::Routine CoinsGiver(int64_t amount, MessageParameters coin, std::function<void()> done);

    int64_t paid = 0;
};

} // namespace Qorv
