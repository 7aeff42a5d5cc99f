#pragma once

#include "ui/pages/Window.h"

namespace Qorv::UI {

/// Windows without fields or behaviour of their own: distinct types so that templates can name them.
class WindowBase : public Window {};
class WindowComputer : public Window {};
class WindowOrder : public Window {};
class WindowOrders : public Window {};
class WindowPR : public Window {};
class WindowQuests : public Window {};

} // namespace Qorv::UI
