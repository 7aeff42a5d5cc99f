#pragma once

#include "core/contracts/IEntity.h"

namespace Qorv::QUESTS {

/// A quest as lists show it: it can be switched on (active).
class IQuest : public IEntity {
public:
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool value) = 0;
};

} // namespace Qorv::QUESTS
