#pragma once

#include <string>

namespace Qorv {

/// A camera the camera switch service can turn on and off. Members in slot order.
class ICamera {
public:
    virtual ~ICamera() = default;

    virtual std::string Name() const = 0;
    /// True for the camera registered as the main camera.
    virtual bool IsMain() const = 0;
    virtual void RegisterInSwitcher() = 0;
    virtual void UnRegisterInSwitcher() = 0;
    virtual void Activate(bool on) = 0;
};

} // namespace Qorv
