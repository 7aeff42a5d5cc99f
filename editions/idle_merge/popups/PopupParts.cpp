/*
 * Shows a ship kind inside a pop-up: its name and picture, and two bars for speed and earning. The
 * bar values come from the kind's own settings as a share of their range, and the caller keeps the
 * created bars in rows so that the next call can replace them.
 */
#include "editions/idle_merge/popups/PopupParts.h"

#include "core/contracts/ILocalization.h"
#include "data/settings/Clamper.h"
#include "data/settings/SettingName.h"
#include "data/settings/Settings.h"
#include "editions/idle_merge/reference/ReferenceUnit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"
#include "ui/widgets/ShowPicture.h"

#include <string>

namespace Qorv::Popups {

namespace {

// Where the ship kind's setting stands in its range, 0 to 1; 0 when the kind lacks it.
float SettingPercent(const ReferenceUnit& ship, SettingName name) {
    // Either the settings or the single entry may be absent; both cases end in 0, an empty bar.
    const Settings* settings = ship.Settings();
    const std::shared_ptr<Clamper> value = settings ? settings->Item(name) : nullptr;
    return value ? value->Percent() : 0.0f;
}

} // namespace

void ShowShip(UI::Window& owner, ReferenceUnit& ship, Engine::UI::Text* name, Engine::UI::Image* icon,
              const char* quality) {
    if (name) name->SetText(ExtensionMethods::Translate(ship.Name()));
    UI::ShowPicture(owner, icon, ship.GetIcon("slot", quality));
}

void CreateCharacterRows(std::vector<Engine::Ref<UI::IUIItem>>& rows, Engine::SceneObject* parent,
                         ReferenceUnit& ship, const UI::Window& owner) {
    // The old bars go first; otherwise a repeated call with the same rows would add two more
    // beside them.
    DestroyItems(rows);
    // The key is wrapped in std::string because the bar's Initialize asks for that type. No bool
    // or int is passed, so the bar's unavailable mark stays hidden and its id becomes 0.
    CreateItem(rows, UIItemType::ItemCharacterView, parent,
               {std::string(CharacterSpeedKey), SettingPercent(ship, SettingName::Speed)}, owner,
               "cntCharacterPlacer");
    CreateItem(rows, UIItemType::ItemCharacterView, parent,
               {std::string(CharacterEarningKey), SettingPercent(ship, SettingName::Earning)}, owner,
               "cntCharacterPlacer");
}

} // namespace Qorv::Popups
