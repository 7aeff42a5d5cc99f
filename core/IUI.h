#pragma once

#include "core/IStatic.h"

namespace Qorv {

/// The UI service (the page router, registered as StaticType::UI): the hub of the screen layer,
/// which passes every message it receives on to its subscribers.
class IUI : public virtual IStatic {
public:
    ~IUI() override = default;

    /// The UI canvas's current scale factor: screen pixels per canvas unit. Screen positions become
    /// canvas positions by dividing by it (ExtensionMethods::ToUI).
    virtual float K() const = 0;
};

} // namespace Qorv
