#pragma once

#include "editions/minor/tower/CurrentRecordCollection.h"
#include "editions/minor/tower/DataUnitZindle.h"

namespace Qorv {

/// The player's skins (ReferenceType::Units).
class DataUnitsZindle : public CurrentRecordCollection<DataUnitZindle, ReferenceType::Units> {
public:
    /// An available skin that is not current becomes the current one; anything else changes
    /// nothing.
    void TrySetCurrent(DataUnitZindle* skin);
};

} // namespace Qorv
