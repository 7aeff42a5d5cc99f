#pragma once

#include <string>

namespace Qorv {

/// One choice of a customization slot.
class ICustomizationItem {
public:
    virtual ~ICustomizationItem() = default;

    virtual std::string Name() const = 0;
    virtual void Activate(bool value) = 0;
};

} // namespace Qorv
