#pragma once

#include "action/match/contracts/TeamNet.h"
#include "core/registry/IStatic.h"

#include <map>

namespace Qorv {

/// The match rules service (StaticType::GameRules) as others see it.
class IGameRules : public virtual IStatic {
public:
    ~IGameRules() override = default;

    /// The current processor's teams (team number to team); empty without a processor.
    virtual const std::map<int, TeamNet>& Teams() = 0;
};

} // namespace Qorv
