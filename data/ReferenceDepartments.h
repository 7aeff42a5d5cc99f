#pragma once

#include "data/ReferenceCollection.h"
#include "data/ReferenceDepartment.h"

namespace Qorv {

/// The office departments (ReferenceType::Department).
class ReferenceDepartments : public ReferenceCollectionOf<ReferenceDepartment> {};

} // namespace Qorv
