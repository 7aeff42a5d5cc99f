/*
 * Leads a click through the press tween to OnTweenComplete, the virtual action that subclasses
 * extend. Init must run before clicks are heard; the key shortcut in OnFrame skips both the tween
 * and the engine button.
 */
#include "ui/controls/UIButtonBase.h"

#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "engine/SceneObject.h"
#include "engine/ui/Input.h"
#include "ui/tweens/TweenExtensions.h"
#include "ui/UISound.h"

namespace Qorv::UI {

void UIButtonBase::Init() {
    UIBase::Init();
    if (!button) button.Reset(Owner()->GetComponent<Engine::UI::Button>());
    Engine::UI::Button* target = button.Get();
    if (!target) return;
    // Clearing first keeps a repeated Init from adding a second listener, which would run the
    // action twice per click.
    target->OnClick().RemoveAllListeners();
    target->OnClick().AddListener([self = Engine::Ref<UIButtonBase>(this)] {
        if (UIButtonBase* live = self.Get()) live->OnClick();
    });
}

void UIButtonBase::OnClick() {
    // No tween would end to call back, so the callback is null and the action is called directly,
    // once.
    if (!ExtensionsBase::Exists(Qorv::StaticType::TweenAnimation)) {
        // The entry point reports the missing service; the click still acts.
        TweenExtensions::TweenScale(Owner(), nullptr, TweenMode::PingPong, 1);
        OnTweenComplete();
        return;
    }
    // The Ref lets the tween outlive the button: if it is gone, the callback does nothing.
    TweenExtensions::TweenScale(
        Owner(),
        [self = Engine::Ref<UIButtonBase>(this)] {
            if (UIButtonBase* live = self.Get()) live->OnTweenComplete();
        },
        TweenMode::PingPong, 1);
}

void UIButtonBase::OnTweenComplete() { PlaySound(soundOnButtonClick); }

void UIButtonBase::OnFrame() {
    if (!key.empty() && Engine::UI::Input::GetButtonDown(key)) OnTweenComplete();
}

} // namespace Qorv::UI
