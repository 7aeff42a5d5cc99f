/*
 * Turns one parameter list into a two-line banner and sets its close timer. A first showing comes
 * through AfterShow and a repeated request through Reaction; both end in Inform, which works out
 * texts, colours and icon before it touches a widget.
 */
#include "editions/followers/windows/WindowInformer.h"

#include "core/contracts/ILocalization.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/windows/BannerParts.h"
#include "engine/SceneObject.h"

#include <glm/glm.hpp>

namespace Qorv::MABBEX {

namespace {

const glm::vec4 White(1.0f);
const glm::vec4 Red(1.0f, 0.0f, 0.0f, 1.0f);

} // namespace

void WindowInformer::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    Inform(parameters);
}

void WindowInformer::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    // Taken before the base reaction, so that a banner this message brings up is not informed a
    // second time after AfterShow.
    const bool shown = OnScreen();
    Window::Reaction(message, parameters);
    if (shown && BannerParts::AsksAgain(*this, message, parameters)) Inform(parameters);
}

// Chooses between four cases: no victim, so the caller's own texts; victim and killer; the
// player's band killed with no killer; another band killed with no killer, which reads as the
// player's kill.
void WindowInformer::Inform(const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    using ExtensionMethods::Translate;
    // Each index counts only values of its own type, so the first string, bool, colour, band and
    // int all have index 0.
    const std::string text1 = Get<std::string>(parameters, 0);
    const std::string text2 = Get<std::string>(parameters, 1);
    const bool iconFlag = Get<bool>(parameters, 0);
    const glm::vec4 colour2 = Get<glm::vec4>(parameters, 0);
    PlayerMabbex* victim = Get<PlayerMabbex*>(parameters, 0);
    PlayerMabbex* killer = Get<PlayerMabbex*>(parameters, 1);

    std::string top;
    // These defaults hold where a case sets nothing: a kill keeps its icon, and the caller's first
    // text is white.
    glm::vec4 topColour = White;
    std::string bottom;
    glm::vec4 bottomColour = White;
    bool icon = true;
    // A killer without a victim is ignored here.
    if (!victim) {
        top = text1;
        bottom = text2;
        bottomColour = colour2;
        icon = iconFlag;
    } else if (killer) {
        top = killer->IsMine() ? Translate("caption_you_kill") : killer->Nick() + Translate("caption_kill_to");
        topColour = killer->Color();
        bottom = victim->IsMine() ? Translate("caption_you") : victim->Nick();
        bottomColour = victim->IsMine() ? Red : victim->Color();
    } else if (victim->IsMine()) {
        // A single line: the bottom text stays empty, which hides its object below.
        top = Translate("caption_killed");
        topColour = Red;
        icon = false;
    } else {
        top = Translate("caption_you_kill");
        bottom = victim->Nick();
        bottomColour = victim->Color();
    }

    if (Engine::UI::Text* line = informerTopText.Get()) {
        line->Owner()->SetActive(!top.empty());
        // The caller's texts meet Translate only here and in the bottom line.
        line->SetText(Translate(top));
        line->SetColor(topColour);
    }
    if (Engine::UI::Text* line = informerBottomText.Get()) {
        line->Owner()->SetActive(!bottom.empty());
        // A hidden bottom line keeps its old text and colour, which the next non-empty one
        // overwrites.
        if (!bottom.empty()) {
            line->SetText(Translate(bottom));
            line->SetColor(bottomColour);
        }
    }
    if (Engine::UI::Image* image = informerIcon.Get()) image->Owner()->SetActive(icon);
    // With the default of 2, an asked 5 stays 5 seconds, while 0 or -1 gives 2.
    Close(BannerParts::Seconds(Get<int>(parameters, 0), showTimeByDefault));
}

} // namespace Qorv::MABBEX
