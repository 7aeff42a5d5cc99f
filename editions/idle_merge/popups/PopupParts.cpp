#include "editions/idle_merge/popups/PopupParts.h"

#include "core/ExtensionsBase.h"
#include "core/ILocalization.h"
#include "core/Message.h"
#include "core/StaticType.h"
#include "data/settings/Clamper.h"
#include "data/settings/SettingName.h"
#include "data/settings/Settings.h"
#include "editions/idle_merge/reference/ReferenceUnit.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/items/ItemsFactory.h"
#include "ui/pages/Window.h"
#include "ui/tweens/TweenExtensions.h"
#include "ui/widgets/ShowPicture.h"

#include <string>

namespace Qorv::Popups {

namespace {

// Where the ship kind's setting stands in its range, 0 to 1; 0 when the kind lacks it.
float SettingPercent(const ReferenceUnit& ship, SettingName name) {
    const Settings* settings = ship.Settings();
    const std::shared_ptr<Clamper> value = settings ? settings->Item(name) : nullptr;
    return value ? value->Percent() : 0.0f;
}

} // namespace

void OnPressed(Engine::UI::Button* button, std::function<void()> action) {
    if (!button || !action) return;
    button->OnClick().AddListener([pressed = Engine::Ref<Engine::UI::Button>(button), action] {
        Engine::UI::Button* live = pressed.Get();
        if (!live) return;
        if (!ExtensionsBase::Exists(Qorv::StaticType::TweenAnimation)) {
            // The entry point reports the missing service; the press still acts.
            UI::TweenExtensions::TweenScale(live->Owner(), nullptr, UI::TweenMode::PingPong, 1);
            action();
            return;
        }
        UI::TweenExtensions::TweenScale(live->Owner(), action, UI::TweenMode::PingPong, 1);
    });
}

void ShowNoVideoWarning(UI::Window& window) {
    window.Event(Qorv::Message::ShowWarning, {ExtensionMethods::Translate(NoVideoKey), NoVideoSeconds});
}

void DestroyItems(std::vector<Engine::Ref<UI::IUIItem>>& items) {
    for (const Engine::Ref<UI::IUIItem>& item : items)
        if (UI::IUIItem* live = item.Get()) live->DestroySelf();
    items.clear();
}

UI::IUIItem* CreateItem(std::vector<Engine::Ref<UI::IUIItem>>& items, UIItemType type, Engine::SceneObject* parent,
                        const MessageParameters& parameters, const UI::Window& owner, const char* placement) {
    if (!parent) {
        Engine::Log::Error(owner.Description() + ": no " + placement + " to put the " + ToString(type) + " under",
                           &owner);
        return nullptr;
    }
    UI::IUIItem* item = ExtensionMethods::Create(type, parent, parameters);
    if (item) items.emplace_back(item);
    return item;
}

void ShowShip(UI::Window& owner, ReferenceUnit& ship, Engine::UI::Text* name, Engine::UI::Image* icon,
              const char* quality) {
    if (name) name->SetText(ExtensionMethods::Translate(ship.Name()));
    UI::ShowPicture(owner, icon, ship.GetIcon("slot", quality));
}

void CreateCharacterRows(std::vector<Engine::Ref<UI::IUIItem>>& rows, Engine::SceneObject* parent,
                         ReferenceUnit& ship, const UI::Window& owner) {
    DestroyItems(rows);
    CreateItem(rows, UIItemType::ItemCharacterView, parent,
               {ExtensionMethods::Translate(CharacterSpeedKey), SettingPercent(ship, SettingName::Speed)}, owner,
               "cntCharacterPlacer");
    CreateItem(rows, UIItemType::ItemCharacterView, parent,
               {ExtensionMethods::Translate(CharacterEarningKey), SettingPercent(ship, SettingName::Earning)}, owner,
               "cntCharacterPlacer");
}

} // namespace Qorv::Popups
