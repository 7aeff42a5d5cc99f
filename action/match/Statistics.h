#pragma once

#include "core/types/BattleResult.h"
#include "core/types/ResultContext.h"
#include "core/registry/StaticBehaviour.h"
#include "core/types/StatisticItem.h"
#include "core/types/StatisticParameter.h"

#include <map>
#include <vector>

namespace Qorv {

/// The match statistics service (StaticType::Statistics), as far as a match needs it to be paid:
/// Message::StatisticUpdate (layout: StatisticUpdateMessage, core/bus/StatisticUpdateMessage.h) adds the value to that
/// statistic (add) or sets it; End posts Message::Result with the table (layout: core/bus/Message.h) to
/// its subscribers (the awards) and starts the next match's table. An update of None or a value
/// that is not finite is refused with a warning, so one bad report cannot spoil the table. It
/// listens to the match master (StaticType::Master) from its start: a calculated Message::Result
/// [true, BattleResult, ResultContext] ends the match.
class Statistics : public StaticBehaviour {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Statistics; }
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// The statistic's value so far (0 when nothing was reported).
    float Value(StatisticParameter parameter) const;
    /// The table so far, in the order of the parameters.
    std::vector<StatisticItem> Items() const;
    /// Ends the match: posts the result with the table, then clears the table.
    void End(BattleResult result, ResultContext context = ResultContext::CalculatedResult);

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    std::map<StatisticParameter, float> values;
};

} // namespace Qorv
