#pragma once

#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv {
class DataBool;
}

namespace Qorv::COMMON {

/// The loading screen the editions share: it shows the profile's loading progress and, once the
/// profile has loaded, sends the player on: to the privacy consent page until the player has
/// agreed, else to the base page. The consent is the player bool dataPrivacyBoolId; a player
/// without that record has not agreed (the consent is then kept for this run only, with an error
/// line, and asked for again at the next start).
///
/// Reaction, after the window's own: LoadingProgress [float] sets the slider and shows the whole
/// percent in percentText (from the progress itself when there is no slider); ProfileLoaded goes
/// on; PrivatePolicyAgreed stores the consent and goes on. Going on sends RequestPage [Base] or
/// RequestPage [PrivatePolicy] to the window's subscribers (the UI service).
///
/// Designer fields after Window's: "loadingProgressSlider", "percentText" (both optional),
/// "dataPrivacyBoolId" ("bools.privacyPolicy").
class WindowLoadingScreen : public UI::Window {
public:
    Engine::Ref<Engine::UI::Slider> loadingProgressSlider;
    Engine::Ref<Engine::UI::Text> percentText;
    std::string dataPrivacyBoolId = "bools.privacyPolicy";

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, loadingProgressSlider);
        QORV_FIELD(v, percentText);
        QORV_FIELD(v, dataPrivacyBoolId);
    }

    /// "[WindowLoadingScreen] " + the object's name.
    std::string Description() const override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// The consent record found by the last GoOn, or nullptr.
    Qorv::DataBool* DataPrivacyPolicy() const { return dataPrivacyPolicy.Get(); }
    /// Requests the consent page while there is no consent, else the base page.
    void GoOn();

private:
    void ShowProgress(float progress);
    void StoreConsent();

    Engine::Ref<Qorv::DataBool> dataPrivacyPolicy;
    // The player agreed in this run, but the consent could not be stored.
    bool agreedInRun = false;
};

} // namespace Qorv::COMMON
