#pragma once

#include "core/IStatic.h"

namespace Qorv {

/// The UI service (the page router, registered as StaticType::UI): the hub of the screen layer,
/// which passes every message it receives on to its subscribers.
class IUI : public virtual IStatic {
public:
    ~IUI() override = default;
};

} // namespace Qorv
