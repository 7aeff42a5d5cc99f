/*
 * Shows loading progress and, once the profile is loaded or the policy agreed to, moves on to the
 * next page. GoOn chooses that page from the stored consent or agreedInRun, which StoreConsent
 * sets when the player data has no such entry.
 */
#include "ui/shared/WindowLoadingScreen.h"

#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "data/DataLookups.h"
#include "data/player/DataBool.h"
#include "engine/Log.h"

#include <cmath>
#include <memory>

namespace Qorv::COMMON {

std::string WindowLoadingScreen::Description() const { return "[WindowLoadingScreen] " + Name(); }

void WindowLoadingScreen::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    // The base reaction may show or hide the window, and what that announces can lead to its
    // destruction.
    const std::shared_ptr<Engine::Object*> life = LifeCell();
    Window::Reaction(message, parameters);
    if (!*life) return;
    switch (message) {
    case Qorv::Message::LoadingProgress:
        ShowProgress(ExtensionMethods::Get<float>(parameters, 0));
        break;
    case Qorv::Message::ProfileLoaded:
        GoOn();
        break;
    case Qorv::Message::PrivatePolicyAgreed:
        // Has to come before GoOn, which would otherwise find no consent and ask for the policy
        // page again.
        StoreConsent();
        GoOn();
        break;
    default:
        break;
    }
}

void WindowLoadingScreen::ShowProgress(float progress) {
    float shown = progress;
    if (Engine::UI::Slider* slider = loadingProgressSlider.Get()) {
        slider->SetValue(progress);
        // Read back so that the text matches the value the slider really holds.
        shown = slider->Value();
    }
    Engine::UI::Text* percent = percentText.Get();
    // Converting NaN or infinity to an integer is undefined, so the old text stays.
    if (!percent || !std::isfinite(shown)) return;
    // Rounds down: 0.426 becomes 42.6 and is shown as 42.
    percent->SetText(std::to_string(static_cast<long long>(std::floor(shown * 100.0f))));
}

void WindowLoadingScreen::StoreConsent() {
    dataPrivacyPolicy.Reset(ExtensionsBase::GetData<Qorv::DataBool>(ReferenceType::Bools, dataPrivacyBoolId));
    if (Qorv::DataBool* consent = dataPrivacyPolicy.Get()) {
        consent->Set(true);
        return;
    }
    agreedInRun = true;
    Engine::Log::Error(Description() + ": there is no player bool '" + dataPrivacyBoolId +
                           "'; the consent holds for this run only and is asked for again at the next start",
                       this);
}

void WindowLoadingScreen::GoOn() {
    dataPrivacyPolicy.Reset(ExtensionsBase::GetData<Qorv::DataBool>(ReferenceType::Bools, dataPrivacyBoolId));
    const Qorv::DataBool* consent = dataPrivacyPolicy.Get();
    const bool agreed = agreedInRun || (consent && consent->Value());
    Event(Qorv::Message::RequestPage, {agreed ? Page::Base : Page::PrivatePolicy});
}

} // namespace Qorv::COMMON
