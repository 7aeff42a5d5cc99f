#pragma once

#include "editions/kids/drag/ItemTypes.h"

#include <glm/glm.hpp>

namespace Qorv::ZIVIDA {

/// Something with an item kind.
class ITypedObject {
public:
    virtual ~ITypedObject() = default;
    virtual ItemTypes ObjectType() const = 0;
};

} // namespace Qorv::ZIVIDA
