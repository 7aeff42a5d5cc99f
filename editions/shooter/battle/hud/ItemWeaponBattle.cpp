/*
 * Fills a weapon's card once, when it is made, and removes it on request. Nothing here listens to
 * the weapon, so later shots do not change the numbers by themselves; another Initialize call
 * reads them anew.
 */
#include "editions/shooter/battle/hud/ItemWeaponBattle.h"

#include "action/units/contracts/ISettingsContainer.h"
#include "action/weapons/contracts/IWeaponBehaviour.h"
#include "action/weapons/contracts/IWeaponData.h"
#include "core/contracts/ILocalization.h"
#include "data/settings/Clamper.h"
#include "data/settings/SettingName.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Qorv::UI {

void ItemWeaponBattle::Initialize(const MessageParameters& parameters) {
    IWeaponBehaviour* weapon = ExtensionMethods::Get<IWeaponBehaviour*>(parameters, 0);
    if (!weapon) return;
    // Data and settings are read independently: a weapon without data still gets its two numbers,
    // and one without settings its picture and title.
    if (IWeaponData* data = weapon->WeaponData()) {
        if (Engine::UI::Image* picture = icon.Get()) picture->SetSpritePath(data->IconSprite());
        if (Engine::UI::Text* text = title.Get()) text->SetText(ExtensionMethods::Translate(data->Name()));
    }
    ISettingsContainer* settings = weapon->SettingsContainer();
    if (!settings) return;
    if (Engine::UI::Text* text = cage.Get()) text->SetText(FloatText(settings->GetSetting(SettingName::Cage)->current));
    if (Engine::UI::Text* text = ammunition.Get())
        text->SetText(FloatText(settings->GetSetting(SettingName::Ammunition)->current));
}

void ItemWeaponBattle::DestroySelf() {
    // The owner is destroyed, so the whole card goes and not just this component.
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

} // namespace Qorv::UI
