#pragma once

#include "editions/kids/drag/ItemTypes.h"
#include "engine/Callbacks.h"

#include <string>

namespace Qorv::ZIVIDA {

/// A colour the child can pick.
class ISelectableObject {
public:
    virtual ~ISelectableObject() = default;
    virtual ItemTypes ObjectType() const = 0;
    virtual void OnSelect() = 0;
    virtual void OnReset() = 0;
    /// Spends a use; true when the colour is used up.
    virtual bool OnUse() = 0;
};

} // namespace Qorv::ZIVIDA
