#pragma once

#include "data/settings/SettingName.h"

#include <memory>

namespace Qorv {

class Clamper;
class Settings;

/// The holder of one Settings set, carried by units, weapons, pick-ups, crashable objects and bots.
class ISettingsContainer {
public:
    virtual ~ISettingsContainer() = default;

    /// The Clamper of a setting; for a name the set lacks a fresh one that is not stored.
    virtual std::shared_ptr<Clamper> GetSetting(SettingName name) = 0;
    /// The set itself (shared, not a copy).
    virtual Settings* GetSettings() = 0;
    /// Replaces the set with a deep copy of the given one; nullptr is ignored.
    virtual void SetSettings(const Settings* settings) = 0;
};

} // namespace Qorv
