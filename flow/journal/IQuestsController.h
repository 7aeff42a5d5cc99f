#pragma once

#include "core/registry/IStatic.h"
#include "flow/journal/Quest.h"

#include <cstdint>
#include <vector>

namespace Qorv::QUESTS {

/// The journal service's contract: the diary's switches and its three lists of quests.
class IQuestsController : public virtual IStatic {
public:
    /// The diary's Switch.
    virtual void Swith(int32_t id) = 0;
    /// The diary's Complete.
    virtual void Complete(int32_t id) = 0;
    /// The quests of the available, current and completed lists, in list order; ids without a
    /// designer quest are left out.
    virtual std::vector<Quest*> GetAvailable() = 0;
    virtual std::vector<Quest*> GetCurrent() = 0;
    virtual std::vector<Quest*> GetCompleted() = 0;
};

} // namespace Qorv::QUESTS
