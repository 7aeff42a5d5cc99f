#pragma once

#include "core/bus/MessageParameters.h"
#include "editions/idle_merge/tutorial/RateUsHelperTessarks.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Slider.h"
#include "ui/pages/Window.h"

#include <memory>
#include <string>

namespace Qorv {
class DataString;
}

namespace Qorv::UI {

/// The idle merge edition's loading window. It shows the profile's loading progress and, once
/// the profile has loaded, hands the start over (ToNext): to the privacy consent page until the
/// player has agreed, then to the base page and, one frame later, to the offline income window
/// when the main tutorial is done and something was earned away. The consent is stored as the
/// text "yes" in the player text privatePolicyKey; an empty text, or no such record, is no
/// consent. The hand-over to the base page happens once per window.
///
/// Designer fields after Window's: "loadingProgressSlider" (optional), "privatePolicyKey"
/// ("strings.privatePolicy"), "rateUsHelper" (the rate-us check run before the offline income is
/// offered).
class WindowLoadingScreen : public Window {
public:
    /// The text stored in the consent record when the player agrees.
    static constexpr const char* ConsentText = "yes";
    /// The main tutorial, which must be done before the offline income is offered.
    static constexpr const char* MainTutorialId = "tutorials.main";

    Engine::Ref<Engine::UI::Slider> loadingProgressSlider;
    std::string privatePolicyKey = "strings.privatePolicy";

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, loadingProgressSlider);
        QORV_FIELD(v, privatePolicyKey);
        v.Field("rateUsHelper", *rateUsHelper);
    }

    /// The rate-us check. Shared with the offline routine, which outlives the window: the base
    /// page replaces the loading part the window belongs to.
    RateUsHelperTessarks& RateUsHelper() { return *rateUsHelper; }
    /// The consent record looked up by the last ToNext, or nullptr.
    Qorv::DataString* DataPrivatePolicy() const { return dataPrivatePolicy.Get(); }
    /// True once the window asked for the base page.
    bool HandedOver() const { return handedOver; }

    /// The window's reaction, then: ProfileLoaded runs ToNext; PrivatePolicyAgreed stores the
    /// consent and runs ToNext; LoadingProgress moves the slider to its first float.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// Asks for the consent page while there is no consent; else, once, for the base page, then
    /// starts the offline routine when the main tutorial is done and the offline income is above 0.
    void ToNext();

protected:
    /// The window's start; when the profile had loaded already, ToNext.
    void OnStarted() override;

private:
    // Waits one frame, runs the rate-us check, then asks the UI service for the offline income page.
    static Engine::Routine OfflineRoutine(std::shared_ptr<RateUsHelperTessarks> rateUs);
    // Stores the consent in the consent record; false (logged) without one.
    bool StoreConsent();
    // Whether the player has agreed, in the record or, when it cannot be stored, in this run.
    bool ConsentGiven();

    std::shared_ptr<RateUsHelperTessarks> rateUsHelper = std::make_shared<RateUsHelperTessarks>();
    Engine::Ref<Qorv::DataString> dataPrivatePolicy;
    // The player agreed in this run (kept for a consent record that could not store it).
    bool agreedInRun = false;
    bool handedOver = false;
};

} // namespace Qorv::UI
