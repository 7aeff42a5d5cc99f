#pragma once

#include "data/player/DataCollection.h"
#include "data/departments/DataDepartment.h"

namespace Qorv {

/// The office departments the player owns (ReferenceType::Department); kept by the common profile
/// under "departments".
class DataDepartments : public DataCollectionOf<DataDepartment, ReferenceType::Department> {};

} // namespace Qorv
