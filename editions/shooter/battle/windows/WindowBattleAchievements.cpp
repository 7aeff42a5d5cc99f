/*
 * Queues achievement requests and plays them one after another from a single routine that owns the
 * group's alpha. A request only adds to the queue and asks for a start; the routine runs until the
 * queue is empty and then ends, so the next request starts a new one. Enabling the window starts
 * it again for what was left waiting.
 */
#include "editions/shooter/battle/windows/WindowBattleAchievements.h"

#include "core/contracts/ILocalization.h"
#include "core/text/ExtensionMethodsText.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

#include <algorithm>

namespace Qorv::UI {

std::string WindowBattleAchievements::Description() const { return "[WindowBattleAchievements] " + Owner()->Name(); }

void WindowBattleAchievements::OnStarted() {
    Window::OnStarted();
    // A toast may already be fading in when this runs; clearing the alpha then would make it
    // flicker.
    if (!showing.IsRunning()) SetAlpha(0.0f);
}

void WindowBattleAchievements::OnEnabled() {
    Window::OnEnabled();
    // A hide stopped the toast that was showing: it does not come back half faded; the ones still
    // waiting show now.
    SetAlpha(0.0f);
    if (!queue.empty()) StartShowing();
}

void WindowBattleAchievements::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    Window::Reaction(message, parameters);
    if (message != Qorv::Message::BattleAchieveRequest) return;
    queue.push_back({ExtensionMethods::Get<std::string>(parameters, 0), ExtensionMethods::Get<int>(parameters, 0)});
    StartShowing();
}

void WindowBattleAchievements::StartShowing() {
    // A second routine would write to the same texts and group as the first. A disabled window
    // just keeps the toast queued for OnEnabled.
    if (showing.IsRunning() || !IsActiveAndEnabled()) return;
    showing = StartRoutine(ShowAll(Engine::Ref<WindowBattleAchievements>(this)));
}

void WindowBattleAchievements::SetAlpha(float alpha) {
    if (Engine::UI::CanvasGroup* shown = group.Get()) shown->SetAlpha(alpha);
}

Engine::Routine WindowBattleAchievements::ShowAll(Engine::Ref<WindowBattleAchievements> self) {
    // The routine dies with the window, so the window is there at every resume.
    WindowBattleAchievements* window = self.Get();
    while (window && !window->queue.empty()) {
        // Copied because pop_front destroys the element. It leaves the queue before the fade, so a
        // toast cut off by a hide is not replayed.
        const Toast toast = window->queue.front();
        window->queue.pop_front();
        if (Engine::UI::Text* text = window->action.Get()) text->SetText(ExtensionMethods::Translate(toast.key));
        if (Engine::UI::Text* text = window->points.Get()) text->SetText(ExtensionMethods::Format("+{0}", toast.points));
        float remaining = fadeIn;
        window->SetAlpha(0.0f);
        while (remaining > 0.0f) {
            co_await Engine::NextFrame{};
            remaining -= static_cast<float>(Engine::Time::DeltaTime());
            // With 0.25 s left of the 1 s fade the alpha is 0.75. The clamp keeps a long frame
            // from pushing it above 1.
            window->SetAlpha(1.0f - std::max(remaining, 0.0f) / fadeIn);
        }
        co_await Engine::WaitSeconds{hold};
        remaining = fadeOut;
        while (remaining > 0.0f) {
            co_await Engine::NextFrame{};
            remaining -= static_cast<float>(Engine::Time::DeltaTime());
            window->SetAlpha(std::max(remaining, 0.0f) / fadeOut);
        }
    }
}

} // namespace Qorv::UI
