#pragma once

#include <cstdint>
#include <vector>

namespace Qorv {

class DataPermanentBonus;
class DataPermanentBonuses;
class ReferenceBonusGrade;

/// One grade of an upgrade line as the upgrades tab lists it.
struct ShopGrade {
    ReferenceBonusGrade* grade = nullptr;
    DataPermanentBonus* line = nullptr;
};

/// The grades of every line of lines whose designer record stands in place, in the order of the
/// upgrades tab: first the grades the player can buy next (one a line), then the later grades,
/// then those reached (and every grade of a line at its last grade); each group by grade level,
/// ascending, lines in collection order among equal levels. Grade 0 is included; lines without a
/// designer record are left out.
std::vector<ShopGrade> OrderShopGrades(DataPermanentBonuses& lines, int64_t place);

} // namespace Qorv
