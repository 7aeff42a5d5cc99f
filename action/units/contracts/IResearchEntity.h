#pragma once

#include "action/weapons/inventory/Cost.h"

#include <cstdint>

namespace Qorv {

/// Something the player researches before using it (a unit of the hangar): its state, 0 while it
/// is locked, and what unlocking it costs. Sent with Message::EntityUpdated.
class IResearchEntity {
public:
    virtual ~IResearchEntity() = default;

    /// 0 while locked.
    virtual int32_t State() const = 0;
    virtual const Qorv::Cost& Cost() const = 0;
};

} // namespace Qorv
