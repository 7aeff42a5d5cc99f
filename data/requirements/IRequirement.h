#pragma once

#include <string>

namespace Qorv {

class IPayer;

/// A condition on the player (a cooldown run out, a quest grade completed, a ship level owned, a
/// player level) as callers hold it: whether it holds, how far the player is, and what to show.
/// The requirements find the player's records through the data lookups; the payer is passed on
/// for kinds that need it.
class IRequirement {
public:
    virtual ~IRequirement() = default;

    virtual const std::string& Id() const = 0;
    /// Resource path of the icon.
    virtual std::string Icon() const = 0;
    virtual std::string Description() const = 0;
    /// What to show of the condition (a time left, a progress "3/10").
    virtual std::string Text(IPayer* payer) = 0;
    /// Whether the condition holds now.
    virtual bool Check(IPayer* payer) = 0;
    /// A count the kind measures (for a cooldown: the periods passed since its restart).
    virtual double Count(IPayer* payer) = 0;
    /// How far the player is, 0 to 1 (it may pass 1).
    virtual double Percent(IPayer* payer) = 0;
    /// Restarts what the kind keeps (a cooldown stores the current time).
    virtual void Update(IPayer* payer) = 0;
};

} // namespace Qorv
