#pragma once

namespace Qorv {

class Settings;

/// A player's upgrade line of the idle merge edition (a permanent bonus bought grade by grade), as
/// shared data code sees it: a price with a discount id reads its discount from here.
class IPermanentBonus {
public:
    virtual ~IPermanentBonus() = default;

    /// The settings of the grade the line has reached, or nullptr when the line has no grade of
    /// its current number (the line logs that itself).
    virtual const Settings* CurrentGradeSettings() = 0;
};

} // namespace Qorv
