#pragma once

#include "core/registry/IStatic.h"

#include <string>

namespace Qorv {

class IPickUpSettings;

/// The pick-up settings service.
class IPickUpStorage : public virtual IStatic {
public:
    ~IPickUpStorage() override = default;

    /// The settings record of a name, or nullptr.
    virtual IPickUpSettings* GetSettings(const std::string& name) = 0;
};

} // namespace Qorv
