#include "editions/shooter/battle/hud/Ammunition.h"

#include "action/units/contracts/ISettingsContainer.h"
#include "action/weapons/contracts/IWeaponBehaviour.h"
#include "core/contracts/IGameManager.h"
#include "core/contracts/IUnit.h"
#include "core/registry/ExtensionsBase.h"
#include "core/text/ColoredDebug.h"
#include "data/settings/Settings.h"
#include "editions/shooter/ShooterService.h"
#include "engine/SceneObject.h"

namespace Qorv::UI {

std::string Ammunition::Description() const { return "[Ammunition] " + Owner()->Name(); }

void Ammunition::OnEnabled() { Join(); }

void Ammunition::OnStarted() { Join(); }

void Ammunition::Join() {
    // Each battle brings its own game manager: the counter joins the one there is each time it
    // shows (a sender keeps a listener once).
    auto* manager = ShooterService<IGameManager>(Qorv::StaticType::GameManager);
    if (!manager) return;
    manager->AddSubscriber(this);
    Listen(manager->Current());
}

void Ammunition::Listen(IUnit* unit) {
    if (!unit) return;
    unit->AddSubscriberToWeapons(this);
    Engine::SceneObject* object = unit->Transform();
    if (!object) return;
    // The walker the units loader gives a unit subscribes nobody to its weapons: the counter
    // reaches the weapons under the unit itself (a listener is added once).
    for (IWeaponBehaviour* weapon : object->GetComponentsInChildren<IWeaponBehaviour>(true))
        weapon->AddSubscriberToWeapon(this);
    // A weapon reports its magazine when it is set up and fires, maybe before the unit was chosen:
    // the weapon in hand shows at once.
    for (IWeaponBehaviour* weapon : object->GetComponentsInChildren<IWeaponBehaviour>())
        if (ISettingsContainer* holder = weapon->SettingsContainer(); holder && holder->GetSettings()) {
            Show(*holder->GetSettings());
            return;
        }
}

void Ammunition::Show(const Settings& settings) {
    if (Engine::UI::Text* text = shells.Get())
        text->SetText(FloatText(settings.Item(SettingName::Cage)->current) + "/" +
                      FloatText(settings.Item(SettingName::Ammunition)->current));
}

void Ammunition::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message == Qorv::Message::Choose) {
        Listen(ExtensionMethods::Get<IUnit*>(parameters, 0));
        return;
    }
    if (message != Qorv::Message::UpdateAmmo) return;
    // A weapon that empties its settings sends the message bare: the counter keeps what it shows.
    Settings* settings = ExtensionMethods::Get<Settings*>(parameters, 0);
    if (!settings) return;
    ColoredDebug::Log(Owner()->Name() + " [Update Ammo:] " + settings->ToString(), this, RichColor::Yellow);
    Show(*settings);
}

} // namespace Qorv::UI
