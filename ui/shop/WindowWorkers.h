#pragma once

#include "ui/pages/Window.h"

namespace Qorv::UI {

/// The workers window of the office screens: a window without fields of its own.
class WindowWorkers : public Window {};

} // namespace Qorv::UI
