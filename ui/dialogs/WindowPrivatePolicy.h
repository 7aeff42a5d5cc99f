#pragma once

#include "core/bus/MessageParameters.h"
#include "core/files/ReferenceType.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "ui/pages/Window.h"

#include <string>
#include <vector>

namespace Qorv::UI {

/// The privacy-policy consent window. The agree button's click (hung on it when the window is
/// created) logs "***" and sends PrivatePolicyAgreed, without parameters, to the UI service; the
/// window does not close itself: the loading screen that stores the consent asks for the next
/// page. The link buttons bind OnURL in their templates; it opens the hosted policy through
/// LinkOpener (https only; anything else is refused with an error line). Each show brings the
/// window in front of its siblings.
///
/// The policy's address is configuration: the text "privacy.url" of the link configuration (the
/// program's services.json), else the designer field url. Nothing ships either: without an address
/// a tap on a link opens nothing and logs one warning.
///
/// Designer fields after Window's: "buttonAgree", "buttonsUrl" (the link buttons), "url" (no
/// default).
class WindowPrivatePolicy : public Window {
public:
    Engine::Ref<Engine::UI::Button> buttonAgree;
    std::vector<Engine::Ref<Engine::UI::Button>> buttonsUrl;
    std::string url;

    /// The name of the policy's address in the link configuration.
    static constexpr const char* UrlConfigName = "privacy.url";

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, buttonAgree);
        QORV_FIELD(v, buttonsUrl);
        QORV_FIELD(v, url);
    }

    /// The window's after-show, then the window moves in front of its siblings.
    void AfterShow(const MessageParameters& parameters) override;
    /// Logs "***" and sends PrivatePolicyAgreed to the UI service.
    void OnAggree();
    /// The policy's address: the configured one, else url; empty when neither is set.
    std::string Address() const;
    /// Logs "OPEN URL" and opens the address in the system's browser (bound to the link buttons);
    /// without an address, one warning and nothing is opened.
    void OnURL();

protected:
    /// The element's creation step, then OnAggree is hung on the agree button's click.
    void OnCreated() override;
};

/// Whether the player has agreed to the privacy policy, read from the consent record the loading
/// screens keep: a player bool (ReferenceType::Bools) that is true, or a player text
/// (ReferenceType::Strings) that is not empty. A missing record counts as consent not given, with
/// a warning; a record kind other than these two is an error line, and not given.
bool PrivacyConsentGiven(ReferenceType type, const std::string& id);

} // namespace Qorv::UI
