#pragma once

#include "action/weapons/pickups/Impact.h"
#include "engine/Routine.h"

#include <map>
#include <memory>
#include <string>

namespace Engine::Qorv {
class Settings;
} // namespace Engine::Qorv

namespace Qorv {

/// Applies its delta for timer seconds, then takes back what it added, and only that: changes
/// others made to the target meanwhile (damage taken, rounds spent) stay.
class TimerChanger : public Impact {
public:
    TimerChanger(const Settings* delta, float timer = 1.0f);
    /// Reverts when the routine was stopped before its time (its host went away).
    ~TimerChanger() override { Revert(); }
    /// Sets the target and keeps a copy of it as it is now (BaseSettings).
    void SetTarget(Settings* value) override;
    /// Applies and records what the application added to each setting.
    void Apply() override;
    /// Sets the target, applies, and after timer seconds reverts.
    void Begin(const MessageParameters& parameters) override;
    /// Takes back from the target what the applications added (once; later calls do nothing).
    void Revert();
    /// "{Timer changer; delta::...; timer::...}".
    std::string ToString() const override;

    float Timer() const { return timer; }
    /// The copy of the target taken when it was set, or nullptr.
    const Settings* BaseSettings() const { return baseSettings.get(); }
    /// True once reverted.
    bool Reverted() const { return reverted; }

private:
    static Engine::Routine Run(std::shared_ptr<TimerChanger> self);

    float timer;
    std::shared_ptr<Settings> baseSettings;
    // What the applications added to each setting's current.
    std::map<SettingName, float> added;
    bool reverted = false;
};

} // namespace Qorv
