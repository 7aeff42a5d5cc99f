/*
 * Maps a toggle to the option numbers 1 and 0. Initialize and SetValue write the toggle under a
 * CodeChange guard, and OnValueChange drops whatever arrives while one lives, so only the player's
 * own switches are sent.
 */
#include "ui/options/ItemOptionToggle.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv::UI {

void ItemOptionToggle::Initialize(const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    const bool on = Get<bool>(parameters, 0);
    type = Get<OptionType>(parameters, 0);
    if (!toggle) toggle.Reset(Owner()->GetComponent<Engine::UI::Toggle>());
    if (Engine::UI::Toggle* target = toggle.Get()) {
        CodeChange byCode(*this);
        target->SetIsOnWithoutNotify(on);
    }
    Init();
}

float ItemOptionToggle::GetValue() {
    Engine::UI::Toggle* target = toggle.Get();
    if (!target) {
        Engine::Log::Error("[ItemOptionToggle] Error of Toggle get value! Toggle is null", this);
        return 0.0f;
    }
    return target->IsOn() ? 1.0f : 0.0f;
}

void ItemOptionToggle::SetValue(float v) {
    Engine::UI::Toggle* target = toggle.Get();
    if (!target) return;
    CodeChange byCode(*this);
    target->SetIsOnWithoutNotify(v != 0.0f);
}

void ItemOptionToggle::OnValueChange() {
    // SendChanged makes the same test; leaving here also spares GetValue and its error line when
    // the toggle is missing.
    if (ChangingByCode()) return;
    SendChanged(GetValue());
}

} // namespace Qorv::UI
