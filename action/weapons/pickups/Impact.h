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

} // namespace Qorv
