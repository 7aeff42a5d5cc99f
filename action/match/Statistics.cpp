/*
 * Keeps one running number per statistic during a match and hands out the table when the match
 * ends. Reaction routes the messages: updates change the table, and a calculated Result goes to
 * End, which copies the table, empties it and posts the outcome. A result that was not calculated
 * leaves the table as it is.
 */
#include "action/match/Statistics.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/StatisticUpdateMessage.h"
#include "core/bus/MessageParameters.h"
#include "engine/Log.h"

#include <cmath>

namespace Qorv {

void Statistics::OnStarted() { ExtensionsBase::AddSubscriber(Qorv::StaticType::Master, this); }

void Statistics::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::Master, this);
    StaticBehaviour::OnDestroyed();
}

void Statistics::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    // The match master's result [calculated, BattleResult, ResultContext] ends the match.
    if (message == Qorv::Message::Result) {
        // Each Get asks for the first value of its own type, so all three use index 0.
        if (ExtensionMethods::Get<bool>(parameters, 0))
            End(ExtensionMethods::Get<BattleResult>(parameters, 0), ExtensionMethods::Get<ResultContext>(parameters, 0));
        return;
    }
    if (message != Qorv::Message::StatisticUpdate) return;
    const auto [parameter, value, add] = StatisticUpdateMessage::Read(parameters);
    if (parameter == StatisticParameter::None || !std::isfinite(value)) {
        Engine::Log::Warning(ExtensionMethods::Format("{0}: statistic update {1} = {2} refused", Description(),
                                                      ToString(parameter), value),
                             this);
        return;
    }
    // A missing entry is created as 0, so a first add needs no special case: add 2, add 3 gives 5,
    // and a set to 4 then gives 4.
    float& slot = values[parameter];
    slot = add ? slot + value : value;
}

float Statistics::Value(StatisticParameter parameter) const {
    // Uses find because indexing would insert an entry, which a const method cannot do.
    auto it = values.find(parameter);
    return it != values.end() ? it->second : 0.0f;
}

std::vector<StatisticItem> Statistics::Items() const {
    std::vector<StatisticItem> items;
    for (const auto& [parameter, value] : values) items.emplace_back(parameter, value);
    return items;
}

void Statistics::End(BattleResult result, ResultContext context) {
    std::vector<StatisticItem> items = Items();
    // Cleared before the event goes out, so an update sent by a subscriber in response counts
    // towards the next table.
    values.clear();
    Event(Qorv::Message::Result, MessageParameters(true, result, std::move(items), context));
}

} // namespace Qorv
