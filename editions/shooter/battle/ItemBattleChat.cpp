/*
 * Fills one row of the battle feed from positional message parameters. Initialize reads all values
 * first, then checks that the teams have colours, and only then touches the widgets, so a rejected
 * row keeps whatever it showed before. Widget references may be empty, and the helpers skip those.
 */
#include "editions/shooter/battle/ItemBattleChat.h"

#include "content/SpriteAsset.h"
#include "core/contracts/ILocalization.h"
#include "core/text/ExtensionMethodsText.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/RichText.h"

namespace Qorv::UI {

namespace {

const std::string White = "#FFFFFF";

std::string Colored(std::string_view text, const std::string& color) {
    // The result is rich text, so callers escape the names before passing them in.
    return ExtensionMethods::FormatString(text, "color:" + color);
}

void SetText(const Engine::Ref<Engine::UI::Text>& label, const std::string& value) {
    if (Engine::UI::Text* text = label.Get()) text->SetText(value);
}

void SetActive(const Engine::Ref<Engine::UI::Image>& image, bool active) {
    if (Engine::UI::Image* picture = image.Get())
        if (Engine::SceneObject* object = picture->Owner()) object->SetActive(active);
}

} // namespace

bool ItemBattleChat::HasColor(int team) const {
    // Keeps the later colors[team] lookups in range; with two colours, 0 and 1 pass while -1 and 2
    // fail.
    if (team >= 0 && team < static_cast<int>(colors.size())) return true;
    Engine::Log::Error(Name() + ": no colour for team " + std::to_string(team), this);
    return false;
}

void ItemBattleChat::Initialize(const MessageParameters& parameters) {
    const std::string first = ExtensionMethods::Get<std::string>(parameters, 0);
    const std::string second = ExtensionMethods::Get<std::string>(parameters, 1);
    const std::string action = ExtensionMethods::Get<std::string>(parameters, 2);
    // The index counts values of the requested type, so 0 means the first int, although strings
    // come before it.
    const int team = ExtensionMethods::Get<int>(parameters, 0);
    // The second name's own team when the sender gives it; senders of one team number name two
    // opposing teams, whose second is the other of the first two.
    const bool secondTeamGiven = parameters.FindValue(&ParameterDetail::TypeOf<int>, 1) != nullptr;
    // Without a second int, team 0 faces 1, and any other team faces 0.
    const int secondTeam = secondTeamGiven ? ExtensionMethods::Get<int>(parameters, 1) : (team == 0 ? 1 : 0);
    SpriteAsset* icon = ExtensionMethods::Get<SpriteAsset*>(parameters, 0);
    const bool headShot = ExtensionMethods::Get<bool>(parameters, 0);
    Engine::Log::Warning(ExtensionMethods::Format("Init: {0}; {1}; {2}; {3}; {4}", first, second, action,
                                                  std::to_string(team), headShot ? "True" : "False"),
                         this);
    // The first failure ends the test, so one bad row logs one error. A row without a second name
    // never needs the second colour.
    filled = HasColor(team) && (second.empty() || HasColor(secondTeam));
    if (!filled) return;

    if (Engine::UI::Image* picture = weaponIcon.Get()) {
        if (icon) picture->SetSprite(icon->Sprite());
        // Hiding the picture without an icon keeps an earlier sprite from showing.
        SetActive(weaponIcon, icon != nullptr);
    }
    SetActive(headShotIcon, headShot);

    const std::string performer = Colored(Engine::UI::EscapeRichText(first), ExtensionMethods::ToHex(colors[team]));
    SetText(performerText, performer);
    const bool showAction = action == "label_connected" || action == "label_disconnected";
    if (Engine::UI::Text* text = actionText.Get()) {
        // The label is switched off for other actions, so its old text may stay.
        if (Engine::SceneObject* object = text->Owner()) object->SetActive(showAction);
        if (showAction)
            text->SetText(" " + Colored(Engine::UI::EscapeRichText(ExtensionMethods::Translate(action)), White) + " ");
    }
    SetText(victimText, second.empty() ? std::string()
                                       : Colored(Engine::UI::EscapeRichText(second), ExtensionMethods::ToHex(colors[secondTeam])));
    Engine::Log::Info("Item: " + performer + " initialized!", this);
}

void ItemBattleChat::DestroySelf() {
    // Destroys the owning scene object, and with it the whole row.
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

} // namespace Qorv::UI
