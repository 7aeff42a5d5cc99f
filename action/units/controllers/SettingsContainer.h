#pragma once

#include "action/units/contracts/ISettingsContainer.h"
#include "data/settings/Settings.h"
#include "engine/Behaviour.h"
#include "engine/Fields.h"

#include <memory>

namespace Qorv {

/// The holder of one Settings set on a unit (also on weapons, bonuses and bots). Designers fill it;
/// loaders replace it with a copy of their own set. Designer field: "settings".
class SettingsContainer : public Engine::Behaviour, public ISettingsContainer {
public:
    SettingsContainer() : settings(std::make_shared<Settings>()) {}

    /// The object's holder, added when it has none (nullptr for no object).
    static ISettingsContainer* Of(Engine::SceneObject* object);

    /// The set's Clamper of the name (its own: changing it changes the set); a name the set lacks
    /// gives a fresh (0, 0, 0) that is not stored.
    std::shared_ptr<Clamper> GetSetting(SettingName name) override;
    Settings* GetSettings() override { return settings.get(); }
    /// Copies the values into the setting of that name, or adds a setting holding this Clamper.
    void SetSetting(SettingName name, std::shared_ptr<Clamper> clamper);
    /// The holder's set becomes a deep copy of the given one, so later changes to that one do not
    /// reach the unit; nullptr is ignored.
    void SetSettings(const Settings* value) override;

    void DeclareFields(Engine::FieldVisitor& v) { v.Field("settings", *settings); }

private:
    std::shared_ptr<Settings> settings;
};

} // namespace Qorv
