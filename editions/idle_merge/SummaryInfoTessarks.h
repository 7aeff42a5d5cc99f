#pragma once

#include "core/registry/StaticBehaviour.h"
#include "data/settings/SettingName.h"
#include "editions/idle_merge/player/DataBonusSummary.h"
#include "editions/idle_merge/ISummaryInfo.h"
#include "engine/Fields.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Qorv {

/// The idle merge edition's bonus summary service (StaticType::SummaryInfo): the scene lists one
/// summary per setting name (which player records feed Earning, Speed and OfflineEarning is scene
/// data). Designer field: "summary".
class SummaryInfoTessarks : public StaticBehaviour, public ISummaryInfo {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::SummaryInfo; }

    /// On the first call every summary is Init-ed and entered under its setting name (a later
    /// summary of the same name replaces an earlier one); a missing name logs "Summary '{0}' was
    /// not found!" and gives nullptr.
    DataBonusSummary* GetSummary(SettingName settingName) override;

    /// The scene's summaries, in order.
    const std::vector<std::shared_ptr<DataBonusSummary>>& Summary() const { return summary; }
    /// Replaces the summaries (tools and tests build them in code); the lookup is built anew.
    void SetSummary(std::vector<std::shared_ptr<DataBonusSummary>> list);

    void DeclareFields(Engine::FieldVisitor& v);

private:
    std::vector<std::shared_ptr<DataBonusSummary>> summary;
    // Built on first use; the summaries are owned by the list above.
    std::optional<std::map<SettingName, DataBonusSummary*>> dictionary;
};

} // namespace Qorv
