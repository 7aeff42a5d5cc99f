#pragma once

#include "data/DataCollection.h"
#include "data/DataWorkplace.h"

namespace Qorv {

/// The workplaces of one office room (ReferenceType::Workplace).
class DataWorkplaces : public DataCollectionOf<DataWorkplace, ReferenceType::Workplace> {};

} // namespace Qorv
