#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// Kinds of office departments (designer data; nothing in the system acts on them).
QORV_ENUM(DepartmentType, int32_t, None = 0, SalesDepartment = 1, Store = 2, EngeneeringCenter = 3, ServiceCenter = 4)

} // namespace Qorv
