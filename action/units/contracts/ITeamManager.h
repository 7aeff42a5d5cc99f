#pragma once

#include "core/registry/IStatic.h"
#include "engine/ui/Rect.h"

namespace Qorv {

/// The team manager of the network match service (StaticType::TeamManager); not part of this
/// program.
class ITeamManager : public virtual IStatic {
public:
    ~ITeamManager() override = default;

    /// The highlight colour of a team.
    virtual Engine::UI::Color GetColor(int team) const = 0;
};

} // namespace Qorv
