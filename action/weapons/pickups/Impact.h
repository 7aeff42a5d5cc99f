#pragma once

#include "action/weapons/contracts/IImpact.h"
#include "data/settings/SettingName.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Engine {
class Behaviour;
}

namespace Qorv {

class Settings;

/// A change of a target Settings set by a delta set: for each setting of the delta that the target
/// holds, the target's current grows by a random share of its maximum (Settings::AdditionByPercent).
/// Impacts are held through shared pointers (ImpactFactory makes them so): the routine of a
/// periodic or timed impact keeps its impact alive until it ends. The target is watched: a target
/// destroyed meanwhile is left alone.
class Impact : public IImpact, public std::enable_shared_from_this<Impact> {
public:
    /// Keeps its own copy of the delta (nullptr: an empty delta).
    explicit Impact(const Settings* delta);

    /// target.Replace(value).
    virtual void Replace(const Settings& value);
    /// target.AdditionByPercent(delta).
    void Apply() override;
    virtual void SetTarget(Settings* value);
    /// Takes the first Settings of the parameters as the target, applies once, ends.
    void Begin(const MessageParameters& parameters) override;
    /// Nothing.
    void End() override {}

    Settings* Target() const { return target.Get(); }
    const Settings& Delta() const { return *delta; }
    virtual std::string ToString() const = 0;

protected:
    /// Runs routine on the first behaviour of the parameters, or, without one, on the routine host
    /// service (StaticType::Routines) with this impact as owner; false (logged) with neither.
    bool RunRoutine(const MessageParameters& parameters, Engine::Routine routine);
    /// The impact as a shared pointer, or nullptr (logged) for one that is not held by one.
    std::shared_ptr<Impact> Self();

    std::shared_ptr<Settings> delta;
    Engine::Ref<Settings> target;
};

/// Applies its delta once, for good.
class PermanentChanger : public Impact {
public:
    explicit PermanentChanger(const Settings* delta);
    /// "{Permanent changer; delta::" + the delta's text + "}".
    std::string ToString() const override;
};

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
