#pragma once

#include "data/settings/SettingName.h"

namespace Qorv {

class DataBonusSummary;

/// The bonus summary service (StaticType::SummaryInfo): one income multiplier per setting name,
/// each the product of (1 + bonus) over the records that feed it.
class ISummaryInfo {
public:
    virtual ~ISummaryInfo() = default;

    /// The summary of that setting name, or nullptr (logged) when the scene sets up none.
    virtual DataBonusSummary* GetSummary(SettingName settingName) = 0;
};

} // namespace Qorv
