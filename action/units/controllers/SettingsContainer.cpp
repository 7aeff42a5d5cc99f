/*
 * Finds or creates a unit's settings holder and serves Clampers out of the one Settings set it
 * holds. SetSettings swaps that set for a clone, so a Clamper fetched before the swap belongs to
 * the former set and changing it no longer reaches the unit.
 */
#include "action/units/controllers/SettingsContainer.h"

#include "engine/SceneObject.h"

namespace Qorv {

ISettingsContainer* SettingsContainer::Of(Engine::SceneObject* object) {
    if (!object) return nullptr;
    if (auto* holder = object->GetComponent<ISettingsContainer>()) return holder;
    return object->AddComponent<SettingsContainer>();
}

std::shared_ptr<Clamper> SettingsContainer::GetSetting(SettingName name) {
    if (settings->Contains(name)) return settings->Item(name);
    return std::make_shared<Clamper>(0.0f, 0.0f, 0.0f);
}

void SettingsContainer::SetSetting(SettingName name, std::shared_ptr<Clamper> clamper) {
    if (!clamper) return;
    settings->Set(name, std::move(clamper));
}

void SettingsContainer::SetSettings(const Settings* value) {
    if (!value) return;
    settings = value->Clone();
}

} // namespace Qorv
