#pragma once

#include "engine/Callbacks.h"

namespace Qorv {

/// The player's ship collection of the idle merge edition (ReferenceType::Units) as the merge
/// quests see it: the event raised after every merge of any ship kind.
class IUnitMerges {
public:
    virtual ~IUnitMerges() = default;

    /// Raised after every merge.
    virtual Engine::Callbacks<>& MergeEvent() = 0;
};

} // namespace Qorv
