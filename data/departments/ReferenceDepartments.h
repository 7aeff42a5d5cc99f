#pragma once

#include "data/reference/ReferenceCollection.h"
#include "data/departments/ReferenceDepartment.h"

namespace Qorv {

/// The office departments (ReferenceType::Department).
class ReferenceDepartments : public ReferenceCollectionOf<ReferenceDepartment> {};

} // namespace Qorv
