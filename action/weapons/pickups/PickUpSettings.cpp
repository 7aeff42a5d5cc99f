/*
 * Declares the fields of a bonus record and creates its settings collection at construction, which
 * DeclareFields dereferences without a check.
 */
#include "action/weapons/pickups/PickUpSettings.h"

#include "action/weapons/entities/SettingsField.h"
#include "data/settings/Settings.h"

namespace Qorv {

PickUpSettings::PickUpSettings() : settings(std::make_shared<Qorv::Settings>()) {}

void PickUpSettings::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, name);
    QORV_FIELD(v, type);
    QORV_FIELD(v, interactor);
    DeclareSettingsField(v, "settings", *settings, name);
}

} // namespace Qorv
