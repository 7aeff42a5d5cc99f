#pragma once

#include "content/Resource.h"

namespace Qorv {

/// A row of shell templates: a path and an id, as every resource row. Designer fields:
/// "resource", "id".
class ShellResource : public Resource {};

} // namespace Qorv
