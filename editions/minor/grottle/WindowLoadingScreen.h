#pragma once

#include "editions/minor/WindowLoadingToLogin.h"

namespace Qorv::GROTTLES {

/// The tank edition's loading window: once the profile has loaded, the base page and, at the end
/// of that frame, the login page.
class WindowLoadingScreen : public WindowLoadingToLogin {};

} // namespace Qorv::GROTTLES
