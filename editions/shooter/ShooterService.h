#pragma once

#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"

namespace Qorv {

/// The service registered under type as a T, or nullptr when none is registered or it is not a T.
/// Screens ask each time: services come and go with scenes.
template <class T>
T* ShooterService(StaticType type) {
    return ExtensionsBase::Exists(type) ? dynamic_cast<T*>(ExtensionsBase::Instance(type)) : nullptr;
}

} // namespace Qorv
