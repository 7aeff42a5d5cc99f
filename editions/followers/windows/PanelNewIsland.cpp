/*
 * Runs two independent timers for a banner. The blink lives from OnEnabled to OnDisabled, while
 * the close timer is set by UpdateData after each showing and again on a repeated page request.
 */
#include "editions/followers/windows/PanelNewIsland.h"

#include "editions/followers/windows/BannerParts.h"

namespace Qorv::MABBEX {

namespace {
const glm::vec4 Red(1.0f, 0.0f, 0.0f, 1.0f);
const glm::vec4 White(1.0f);
} // namespace

void PanelNewIsland::OnEnabled() {
    Window::OnEnabled();
    // Stopped first, so that two routines never switch the colour against each other.
    StopRoutine(blink);
    blink = StartRoutine(Blink(Engine::Ref<PanelNewIsland>(this)));
}

void PanelNewIsland::OnDisabled() {
    StopRoutine(blink);
    Window::OnDisabled();
}

Engine::Routine PanelNewIsland::Blink(Engine::Ref<PanelNewIsland> self) {
    // The reference is read again after each wait, so the loop ends once the panel is gone.
    while (PanelNewIsland* panel = self.Get()) {
        panel->SwitchColour();
        co_await Engine::WaitSeconds(BlinkSeconds);
    }
}

void PanelNewIsland::SwitchColour() {
    Engine::UI::Text* caption = captionLabel.Get();
    if (caption) caption->SetColor(caption->GetColor() == Red ? White : Red);
}

void PanelNewIsland::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    // Read before the base reaction, which can change it: a banner this very message shows has its
    // timer from AfterShow.
    const bool shown = OnScreen();
    Window::Reaction(message, parameters);
    if (shown && BannerParts::AsksAgain(*this, message, parameters)) UpdateData();
}

void PanelNewIsland::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    UpdateData();
}

void PanelNewIsland::UpdateData() { Close(static_cast<float>(defaultShowTime)); }

} // namespace Qorv::MABBEX
