/*
 * Switches the skin worn. The skin must belong to this collection, because SetCurrent with a
 * foreign record would clear every flag; the null payer is fine, as a skin's Available does not
 * read it.
 */
#include "editions/minor/tower/DataUnitsZindle.h"

namespace Qorv {

void DataUnitsZindle::TrySetCurrent(DataUnitZindle* skin) {
    if (!skin || IndexOf(skin) < 0 || skin->Current() || !skin->Available(nullptr)) return;
    SetCurrent(skin);
}

} // namespace Qorv
