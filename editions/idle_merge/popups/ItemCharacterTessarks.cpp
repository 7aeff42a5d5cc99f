/*
 * Fills one characteristic bar from a message's parameters and removes the bar's object on
 * request.
 */
#include "editions/idle_merge/popups/ItemCharacterTessarks.h"

#include "core/contracts/ILocalization.h"
#include "engine/World.h"
#include "ui/localization/LocalizationKey.h"

namespace Qorv {

void ItemCharacterTessarks::Initialize(const MessageParameters& parameters) {
    // Kept with its key: a language change translates the caption again.
    UI::ShowTranslated(characterName.Get(), ExtensionMethods::Get<std::string>(parameters, 0));
    // Indexes count within one type, so the string, int, float and bool are each number 0 and may
    // arrive in any order relative to each other.
    id = ExtensionMethods::Get<int>(parameters, 0);
    characterValue = ExtensionMethods::Get<float>(parameters, 0);
    // Set without notifying, so showing the value does not fire the slider's change callbacks.
    if (Engine::UI::Slider* slider = characterSlider.Get()) slider->SetValueWithoutNotify(characterValue);
    if (Engine::SceneObject* mark = unavailablePlacer.Get()) mark->SetActive(ExtensionMethods::Get<bool>(parameters, 0));
}

void ItemCharacterTessarks::DestroySelf() {
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

} // namespace Qorv
