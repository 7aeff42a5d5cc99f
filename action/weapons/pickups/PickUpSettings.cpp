#include "action/weapons/pickups/PickUpSettings.h"

#include "data/settings/Settings.h"

namespace Qorv {

PickUpSettings::PickUpSettings() : settings(std::make_shared<Qorv::Settings>()) {}

void PickUpSettings::DeclareFields(Engine::FieldVisitor& v) {
    v.Field("name", name, std::string());
    v.Field("type", type, ImpactType::Permanent);
    v.Field("interactor", interactor, BuffInteractorType::None);
    // The set is not copyable: it is read and written through a dictionary of its own.
    Engine::ValueDict fields;
    if (!v.IsReading()) fields = Engine::WriteFields(*settings);
    v.Field("settings", fields);
    if (v.IsReading() && !fields.Empty()) Engine::ReadFields(*settings, fields, Engine::FieldSource{name + ".settings", {}, {}});
}

} // namespace Qorv
