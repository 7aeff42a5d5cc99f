#pragma once

#include "ui/pages/Window.h"

#include <string>

namespace Qorv::MABBEX {

/// A window with no behaviour of its own: it shows and hides with the pages it is given.
class WindowZShadow : public UI::Window {
public:
    std::string Description() const override { return "[WindowZShadow] " + Name(); }
};

} // namespace Qorv::MABBEX
