#include "editions/shooter/battle/hud/Ammunition.h"

#include "core/contracts/IGameManager.h"
#include "core/contracts/IUnit.h"
#include "core/registry/ExtensionsBase.h"
#include "core/text/ColoredDebug.h"
#include "data/settings/Settings.h"
#include "editions/shooter/ShooterService.h"
#include "engine/SceneObject.h"

namespace Qorv::UI {

std::string Ammunition::Description() const { return "[Ammunition] " + Owner()->Name(); }

void Ammunition::OnStarted() {
    auto* manager = ShooterService<IGameManager>(Qorv::StaticType::GameManager);
    if (!manager) return;
    manager->AddSubscriber(this);
    if (IUnit* unit = manager->Current()) unit->AddSubscriberToWeapons(this);
}

void Ammunition::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message == Qorv::Message::Choose) {
        if (IUnit* unit = ExtensionMethods::Get<IUnit*>(parameters, 0)) unit->AddSubscriberToWeapons(this);
        return;
    }
    if (message != Qorv::Message::UpdateAmmo) return;
    // A weapon that empties its settings sends the message bare: the counter keeps what it shows.
    Settings* settings = ExtensionMethods::Get<Settings*>(parameters, 0);
    if (!settings) return;
    ColoredDebug::Log(Owner()->Name() + " [Update Ammo:] " + settings->ToString(), this, RichColor::Yellow);
    if (Engine::UI::Text* text = shells.Get())
        text->SetText(FloatText(settings->Item(SettingName::Cage)->current) + "/" +
                      FloatText(settings->Item(SettingName::Ammunition)->current));
}

} // namespace Qorv::UI
