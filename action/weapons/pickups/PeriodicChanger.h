#pragma once

#include "action/weapons/pickups/Impact.h"
#include "engine/Routine.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine::Qorv {
class Settings;
} // namespace Engine::Qorv

namespace Qorv {

/// Applies its delta count times (-1: while its host lives), timer seconds apart, and ends timer
/// seconds after the last time; a count of 0 ends at once.
class PeriodicChanger : public Impact {
public:
    PeriodicChanger(const Settings* delta, float timer = 1.0f, int32_t count = 3);
    /// Sets the target and runs the applications on the behaviour among the parameters.
    void Begin(const MessageParameters& parameters) override;
    /// "{Periodic changer; delta::...; timer::...; count::...}".
    std::string ToString() const override;

    float Timer() const { return timer; }
    int32_t Count() const { return count; }
    /// Whether End was called.
    bool Ended() const { return ended; }
    void End() override { ended = true; }

private:
    static Engine::Routine Run(std::shared_ptr<PeriodicChanger> self);

    float timer;
    int32_t count;
    bool ended = false;
};

} // namespace Qorv
