#pragma once

#include "editions/kids/drag/IDroppableObject.h"

#include <glm/glm.hpp>

namespace Qorv::ZIVIDA {

/// What a drop space does when an item has arrived.
class BaseDropReaction {
public:
    virtual ~BaseDropReaction() = default;
    virtual IDroppableObject* DropObj() const = 0;
    virtual void SetDroppable(IDroppableObject* dropObj) = 0;
    virtual void Reaction() = 0;
};

} // namespace Qorv::ZIVIDA
