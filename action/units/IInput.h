#pragma once

#include "core/registry/IStatic.h"

namespace Qorv {

/// The input service (StaticType::Input), as a marker: it is reached as a sender.
class IInput : public virtual IStatic {
public:
    ~IInput() override = default;
};

} // namespace Qorv
