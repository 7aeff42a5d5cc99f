#pragma once

#include "data/DataBool.h"
#include "data/DataCollection.h"

namespace Qorv {

/// The player's flags (ReferenceType::Bools).
class DataBools : public DataCollectionOf<DataBool, ReferenceType::Bools> {};

} // namespace Qorv
