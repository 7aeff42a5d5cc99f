#pragma once

#include "engine/EnumNames.h"

namespace Qorv::UI {

/// When the page router swaps its UI parts: never, when a scene has loaded (Message::LevelLoaded),
/// or when a page is requested (Message::RequestPage).
QORV_ENUM(UIInstantiateMode, int, None = 0, SceneLoading = 1, PageChanging = 2)

} // namespace Qorv::UI
