#pragma once

namespace Qorv::UI {

/// Base of the factories that make objects from templates.
class IFactory {
public:
    virtual ~IFactory() = default;
};

} // namespace Qorv::UI
