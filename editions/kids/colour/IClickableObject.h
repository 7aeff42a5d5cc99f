#pragma once

#include "editions/kids/colour/ISelectableObject.h"
#include "editions/kids/drag/ItemTypes.h"

#include <string>

namespace Qorv::ZIVIDA {

/// A part of a picture that a colour can be used on.
class IClickableObject {
public:
    virtual ~IClickableObject() = default;
    virtual std::string Id() const = 0;
    virtual ItemTypes Type() const = 0;
    virtual void OnClickObject(ISelectableObject* selectableObject) = 0;
};

} // namespace Qorv::ZIVIDA
