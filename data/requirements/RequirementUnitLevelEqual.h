#pragma once

#include "data/requirements/RequirementUnitLevel.h"

#include <string>

namespace Qorv {

/// The ship level unitLevel must be the highest the player has owned: owned once, and the level
/// above it never. Tag "requirement.unitLevelEqual". Keys: those of RequirementUnitLevel.
class RequirementUnitLevelEqual : public RequirementUnitLevel {
public:
    std::string RequirementType() const override { return "requirement.unitLevelEqual"; }

    /// False without the player's record of the level or when none was owned; else whether there
    /// is no level above or none of it was owned.
    bool Check(IPayer* payer) override;
};

} // namespace Qorv
