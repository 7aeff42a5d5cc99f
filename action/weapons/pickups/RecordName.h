#pragma once

#include <string_view>

namespace Qorv {

/// Whether a record name may become a file name in the per-object JSON store: not empty, at most
/// 100 characters of letters, digits, space, '_', '-', '.', '(' and ')', and no "..". Names come
/// from scene objects and designer data, so a path must never be built from anything else.
bool IsSafeRecordName(std::string_view name);

} // namespace Qorv
