/*
 * Drives the battle loading screen from messages. ToBattle switches rotation on and asks for a
 * tip; the answering SendTip goes through ShowTip to WaitForNextTip, whose routine asks again
 * after the reading time and so closes the loop. LevelLoading fills the bar and ends the loop
 * above RotationEnd. Two members carry the state between these steps: isOnScreen permits waiting,
 * and tipRoutine holds the one pending wait.
 */
#include "ui/loading/WindowLoading.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IMapEntity.h"
#include "core/contracts/ILocalization.h"
#include "core/text/ExtensionMethodsText.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Font.h"
#include "ui/widgets/ShowPicture.h"

#include <cmath>
#include <memory>

namespace Qorv::UI {

namespace {

// Capitals of a UTF-8 text: the Latin letters of ASCII, Latin-1 and Latin Extended-A (the
// languages the game is translated into); every other character is kept.
std::string UpperCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // NextCodepoint moves i past the character, so start marks its first byte and an unchanged
        // character can be copied as its original bytes.
        const size_t start = i;
        char32_t c = Engine::UI::NextCodepoint(text, i);
        if (c >= U'a' && c <= U'z') c -= 0x20;
        else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c -= 0x20;
        else if (c == 0xFF) c = 0x178;
        else if (c >= 0x100 && c <= 0x17F && c != 0x138 && c != 0x149 && c != 0x17F) {
            // Pairs of capital and small letter: even-odd up to U+0137, odd-even from U+0139.
            const bool oddPairs = (c >= 0x139 && c <= 0x148) || c >= 0x179;
            // Within a pair the capital sits one below its small letter: U+0101 is odd and becomes
            // U+0100, U+013A is even and becomes U+0139. A capital fails the test and stays.
            if (oddPairs ? (c % 2 == 0) : (c % 2 == 1)) c -= 1;
        } else {
            out.append(text.substr(start, i - start));
            continue;
        }
        Engine::UI::AppendUtf8(out, c);
    }
    return out;
}

} // namespace

std::string WindowLoading::PercentText(float progress) {
    const float rounded = ExtensionMethods::Round(progress, 2);
    // lround rather than a cast, because 0.29 as a float times 100 gives 28.99999, which a cast
    // would cut to 28.
    return std::to_string(std::lround(static_cast<double>(rounded) * 100.0)) + "%";
}

void WindowLoading::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    // Taken before the base reaction, which may destroy this window: the shared cell outlives it,
    // and no member may be touched once it holds null.
    const std::shared_ptr<Engine::Object*> life = LifeCell();
    Window::Reaction(message, parameters);
    if (!*life) return;
    switch (message) {
    case Qorv::Message::SendTip:
        ShowTip(ExtensionMethods::Get<ITipEntity*>(parameters, 0));
        break;
    case Qorv::Message::LevelLoading:
        ShowProgress(ExtensionMethods::Get<float>(parameters, 0));
        break;
    case Qorv::Message::ToBattle:
        ToBattle(parameters);
        break;
    default:
        break;
    }
}

void WindowLoading::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    if (isOnScreen && tipShown && !tipRoutine.IsRunning()) WaitForNextTip();
}

void WindowLoading::ShowTip(ITipEntity* shown) {
    if (!shown) {
        Engine::Log::Warning(Description() + ": SendTip without a tip", this);
        return;
    }
    tipShown = true;
    shownTipId = shown->ID();
    shownReadingTime = shown->TimeToReading();
    if (Engine::UI::Text* label = tip.Get()) label->SetText(ExtensionMethods::Translate(shown->Title()));
    const Engine::SceneObject* object = Owner();
    if (isOnScreen && object && object->ActiveInHierarchy()) {
        Engine::Log::Info(Description() + ": tip " + std::to_string(shown->ID()) + " '" + shown->Name() + "' (" +
                              shown->Title() + ")",
                          this);
        WaitForNextTip();
    }
}

void WindowLoading::WaitForNextTip() {
    // The pending wait stops before the checks below, so a tip without a finite reading time does
    // not inherit the previous tip's wait.
    tipRoutine.Stop();
    if (!tipShown) return;
    const float seconds = shownReadingTime;
    // A reading time that is not a number would never end; none at all asks again next frame.
    if (!std::isfinite(seconds)) {
        Engine::Log::Warning(Description() + ": the tip " + std::to_string(shownTipId) +
                                 " has no finite reading time; it stays until loading ends",
                             this);
        return;
    }
    tipRoutine = StartRoutine(NextTipAfter(Engine::Ref<WindowLoading>(this), seconds));
}

Engine::Routine WindowLoading::NextTipAfter(Engine::Ref<WindowLoading> self, float seconds) {
    co_await Engine::WaitSeconds{seconds};
    // Resolved only after the wait, since the window may be gone by then; isOnScreen is read again
    // because loading may have passed RotationEnd meanwhile.
    WindowLoading* window = self.Get();
    if (!window || !window->isOnScreen) co_return;
    // Must stay the last step: the answer can arrive inside this call and reach WaitForNextTip,
    // which stops and replaces this routine's own handle.
    window->Event(Qorv::Message::GetTip, {true});
}

void WindowLoading::ShowProgress(float progress) {
    if (!std::isfinite(progress)) {
        Engine::Log::Warning(Description() + ": LevelLoading with a progress that is not a number", this);
        return;
    }
    if (Engine::UI::Image* bar = percentImage.Get()) bar->SetFillAmount(progress);
    if (Engine::UI::Text* label = percentText.Get()) label->SetText(PercentText(progress));
    // Strictly above: 0.95 keeps tips rotating and 0.96 ends it. A lower progress afterwards does
    // not turn rotation on again; ToBattle does.
    if (progress > RotationEnd) {
        isOnScreen = false;
        tipRoutine.Stop();
    }
}

void WindowLoading::ToBattle(const MessageParameters& parameters) {
    // Rotation is on before the first tip is asked for: the answer comes back within this call.
    isOnScreen = true;
    Event(Qorv::Message::GetTip, {true});
    const IMapEntity* map = ExtensionMethods::Get<IMapEntity*>(parameters, 0);
    if (!map) return;
    if (Engine::UI::Image* picture = mapImage.Get()) ShowPicture(*this, picture, map->PictureSprite());
    if (Engine::UI::Text* label = title.Get()) {
        // The name is a translation key, so it is translated first and capitalised after; a
        // capitalised key would no longer match.
        const std::string name = map->Name();
        label->SetText(name.empty() ? ExtensionMethods::Translate("iConnection")
                                    : UpperCase(ExtensionMethods::Translate(name)));
    }
    if (Engine::UI::Image* bar = percentImage.Get()) bar->SetFillAmount(0.0f);
    if (Engine::UI::Text* label = percentText.Get()) label->SetText("0%");
}

} // namespace Qorv::UI
