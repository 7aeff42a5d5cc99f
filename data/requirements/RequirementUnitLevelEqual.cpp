/*
 * Holds when the record from DataUnit has units of its own and the next level's record is missing
 * or has none.
 */
#include "data/requirements/RequirementUnitLevelEqual.h"

#include "data/contracts/IUnitRecord.h"

namespace Qorv {

bool RequirementUnitLevelEqual::Check(IPayer* payer) {
    (void)payer;
    IUnitRecord* record = DataUnit();
    if (!record || record->OwnNumber() == 0) return false;
    IUnitRecord* next = record->NextUnit();
    return !next || next->OwnNumber() == 0;
}

} // namespace Qorv
