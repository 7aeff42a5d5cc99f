#pragma once

#include "data/DataCollection.h"
#include "data/DataDepartment.h"

namespace Qorv {

/// The office departments the player owns (ReferenceType::Department); kept by the common profile
/// under "departments".
class DataDepartments : public DataCollectionOf<DataDepartment, ReferenceType::Department> {};

} // namespace Qorv
