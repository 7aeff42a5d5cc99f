#pragma once

namespace Qorv {

/// A team-aware part of a unit.
class ITeam {
public:
    virtual ~ITeam() = default;

    virtual int Team() const = 0;
    virtual void SetTeam(int value) = 0;
};

} // namespace Qorv
