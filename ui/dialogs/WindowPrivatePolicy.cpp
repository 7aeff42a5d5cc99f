/*
 * Runs the privacy policy window and reads the stored consent. The agree button leads to OnAggree,
 * which announces the consent to the UI service and stores nothing itself; OnURL gets its link
 * from Address. PrivacyConsentGiven works on the player's data alone and needs no window.
 */
#include "ui/dialogs/WindowPrivatePolicy.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/registry/StaticType.h"
#include "data/DataLookups.h"
#include "data/player/DataBool.h"
#include "data/player/DataString.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/dialogs/DialogLinks.h"

namespace Qorv::UI {

void WindowPrivatePolicy::OnCreated() {
    Window::OnCreated();
    Engine::UI::Button* agree = buttonAgree.Get();
    if (!agree) {
        Engine::Log::Warning(Description() + ": no agree button is set; the consent cannot be given here", this);
        return;
    }
    // The Ref turns a click that arrives after the window's end into nothing.
    agree->OnClick().AddListener([self = Engine::Ref<WindowPrivatePolicy>(this)] {
        if (WindowPrivatePolicy* live = self.Get()) live->OnAggree();
    });
}

void WindowPrivatePolicy::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    if (Engine::SceneObject* object = Owner()) object->SetAsLastSibling();
}

void WindowPrivatePolicy::OnAggree() {
    Engine::Log::Info("***", this);
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::PrivatePolicyAgreed, MessageParameters());
}

// The configured address wins over the designer's url, which serves as the fallback; with no
// lookup installed the result is url.
std::string WindowPrivatePolicy::Address() const {
    std::string configured = ConfiguredLinkAddress(UrlConfigName);
    return configured.empty() ? url : configured;
}

void WindowPrivatePolicy::OnURL() {
    const std::string address = Address();
    // Tested here although OpenConfiguredLink tests too: its error line names only the field,
    // while this warning names both places an address can come from.
    if (address.empty()) {
        Engine::Log::Warning(Description() + ": no privacy policy address is configured ('" + UrlConfigName +
                                 "' or the field 'url'); nothing is opened",
                             this);
        return;
    }
    Engine::Log::Info("OPEN URL", this);
    OpenConfiguredLink(address, "url", Description(), this);
}

// Without a usable record the answer is false. Each valid case returns as soon as its record is
// found, so the code after the switch runs only for a missing one, with its kind already in
// missing.
bool PrivacyConsentGiven(ReferenceType type, const std::string& id) {
    const char* missing = nullptr;
    switch (type) {
    case ReferenceType::Bools:
        if (const DataBool* consent = ExtensionsBase::GetData<DataBool>(type, id)) return consent->Value();
        missing = "player bool";
        break;
    case ReferenceType::Strings:
        // Any non-empty text counts as consent, whatever it says: "no" gives true as well.
        if (const DataString* consent = ExtensionsBase::GetData<DataString>(type, id)) return !consent->Value().empty();
        missing = "player text";
        break;
    default:
        Engine::Log::Error("[PrivacyConsent] the consent record '" + id + "' must be a player bool or text, not " +
                           ToString(type) + "; consent is taken as not given");
        return false;
    }
    Engine::Log::Warning(std::string("[PrivacyConsent] the consent ") + missing + " '" + id +
                         "' is missing; consent is taken as not given");
    return false;
}

} // namespace Qorv::UI
