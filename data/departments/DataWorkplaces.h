#pragma once

#include "data/player/DataCollection.h"
#include "data/departments/DataWorkplace.h"

namespace Qorv {

/// The workplaces of one office room (ReferenceType::Workplace).
class DataWorkplaces : public DataCollectionOf<DataWorkplace, ReferenceType::Workplace> {};

} // namespace Qorv
