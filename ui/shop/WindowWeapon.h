#pragma once

#include "ui/pages/Window.h"

#include <string>

namespace Qorv::UI {

/// The weapon window: a window without fields of its own.
class WindowWeapon : public Window {
public:
    /// "[WindowWeapon] " + the object's name.
    std::string Description() const override;
};

} // namespace Qorv::UI
