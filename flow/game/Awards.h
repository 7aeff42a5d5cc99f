#pragma once

#include "core/registry/IStatic.h"
#include "core/types/StatisticItem.h"
#include "core/types/StatisticParameter.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/registry/StaticService.h"
#include "engine/Fields.h"
#include "flow/game/AwardParameter.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Qorv {

/// The awards service (StaticType::Awards, not kept across scene loads): it hears the statistics
/// service's Result [calculated, BattleResult, list of StatisticItem, ResultContext]. A calculated
/// result pays the player experience and credits by the rows (each statistic's value, truncated
/// toward zero, times the row's numbers) through the profile (StaticType::Profile) and appends the
/// lines Experience and Credits to the table; every result then goes on to its own subscribers as
/// Result [calculated, BattleResult, list, ResultContext].
///
/// A match pays once: the service lives as long as its battle scene, and a calculated result heard
/// again (the result screen asked anew) shows the lines already paid and pays nothing more. The sums are added in
/// 64 bits and clamped to the 32-bit range, so they never wrap. Two used rows for one statistic: the
/// first one counts and the second is reported with an error line.
///
/// Without a statistics service at its start it logs an error and waits for none.
/// Designer field: "awards" (rows).
class Awards : public SceneBehaviourBase, public StaticService {
public:
    std::vector<AwardParameter> awards;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, awards); }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Awards; }
    std::string Description() const override;
    void SetDescription(const std::string& value) override;
    bool IsEmpty() const override { return false; }
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Pays a calculated table and appends its two lines (see the class); gives the sums paid.
    std::pair<int32_t, int32_t> Pay(std::vector<StatisticItem>& items);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    const std::map<StatisticParameter, AwardParameter>& Rows();

    std::map<StatisticParameter, AwardParameter> awardsDictionary;
    bool rowsRead = false;
    // What the one payment of this match gave: later calculated results show it and pay nothing.
    std::pair<int32_t, int32_t> paid{0, 0};
    bool paidOnce = false;
};

} // namespace Qorv
