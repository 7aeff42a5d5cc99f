/*
 * Shows the time left of one bonus. Initialize takes the bonus and starts Countdown, which calls
 * Tick once a second; the time itself is read from the bonus, so the routine only displays it and
 * decides when to hide the icon.
 */
#include "editions/followers/labels/ItemTimeBonus.h"

#include "core/bus/MessageParameters.h"
#include "core/text/ExtensionMethodsText.h"
#include "editions/followers/bonuses/TimeBonusLogic.h"
#include "engine/SceneObject.h"

#include <cmath>

namespace Qorv::MABBEX {

bool ItemTimeBonus::HasPicture() const {
    const Engine::UI::Image* picture = icon.Get();
    return picture && !picture->GetSprite().Empty();
}

void ItemTimeBonus::Initialize(const MessageParameters& parameters) {
    // An icon that already holds a live bonus and a picture keeps both, so a repeat call only
    // restarts the countdown and does not add the type to the name again.
    if (!timeBonus.Get() || !HasPicture()) {
        TimeBonusLogic* bonus = ExtensionMethods::Get<TimeBonusLogic*>(parameters, 0);
        timeBonus.Reset(bonus);
        if (bonus) {
            if (Engine::UI::Image* picture = icon.Get()) picture->SetSprite(bonus->Sprite());
            Owner()->SetName(Owner()->Name() + bonus->Type());
        }
        if (!HasPicture()) {
            Owner()->SetActive(false);
            return;
        }
    }
    StopRoutine(update);
    Owner()->SetActive(true);
    update = StartRoutine(Countdown(Engine::Ref<ItemTimeBonus>(this)));
}

Engine::Routine ItemTimeBonus::Countdown(Engine::Ref<ItemTimeBonus> self) {
    while (true) {
        ItemTimeBonus* item = self.Get();
        if (!item || !item->Tick()) co_return;
        co_await Engine::WaitSeconds(1.0);
    }
}

bool ItemTimeBonus::Tick() {
    const TimeBonusLogic* bonus = timeBonus.Get();
    if (!bonus || bonus->Timer() <= 0.0f) {
        Owner()->SetActive(false);
        return false;
    }
    // Fractions are cut: 9.8 seconds left are written as 9, and 0.4 as 0.
    if (Engine::UI::Text* label = text.Get()) label->SetText(ExtensionMethods::ToTime(std::trunc(bonus->Timer())));
    return true;
}

} // namespace Qorv::MABBEX
