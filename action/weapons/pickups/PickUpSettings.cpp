#include "action/weapons/pickups/PickUpSettings.h"

#include "action/weapons/entities/SettingsField.h"
#include "data/settings/Settings.h"

namespace Qorv {

PickUpSettings::PickUpSettings() : settings(std::make_shared<Qorv::Settings>()) {}

void PickUpSettings::DeclareFields(Engine::FieldVisitor& v) {
    v.Field("name", name, std::string());
    v.Field("type", type, ImpactType::Permanent);
    v.Field("interactor", interactor, BuffInteractorType::None);
    DeclareSettingsField(v, "settings", *settings, name);
}

} // namespace Qorv
