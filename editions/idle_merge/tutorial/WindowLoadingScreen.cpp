/*
 * Decides where the start goes after loading. ToNext is the one place of decision, reached from
 * OnStarted, ProfileLoaded and PrivatePolicyAgreed, so it must cope with being called several
 * times and in differing order. Until there is consent it asks for the consent page; after that
 * handedOver lets the base page be requested once. The offline income follows in a static routine
 * that holds the shared rate-us helper and nothing of the window.
 */
#include "editions/idle_merge/tutorial/WindowLoadingScreen.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IPayer.h"
#include "core/contracts/IProfileCommon.h"
#include "core/routines/IRoutines.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/DataLookups.h"
#include "data/player/DataString.h"
#include "data/player/DataTutorial.h"
#include "data/profile/ProfileBase.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "engine/Log.h"
#include "ui/dialogs/WindowPrivatePolicy.h"

namespace Qorv::UI {

void WindowLoadingScreen::OnStarted() {
    Window::OnStarted();
    // The profile may have announced itself before this window listened.
    const auto* profile = ExtensionsBase::Exists(Qorv::StaticType::ProfileCommon)
                              ? dynamic_cast<const ProfileBase*>(ExtensionsBase::Instance(Qorv::StaticType::ProfileCommon))
                              : nullptr;
    // With no profile service, or one that is not a ProfileBase, the window simply waits for the
    // ProfileLoaded message.
    if (profile && profile->IsLoaded()) ToNext();
}

void WindowLoadingScreen::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    // The shared cell outlives the window and tells whether it still exists. The base reaction may
    // destroy the window, so the cell is tested before any member is used.
    const std::shared_ptr<Engine::Object*> life = LifeCell();
    Window::Reaction(message, parameters);
    if (!*life) return;
    switch (message) {
    case Qorv::Message::ProfileLoaded:
        ToNext();
        break;
    case Qorv::Message::PrivatePolicyAgreed:
        // Set only when the record could not take the consent; ToNext then finds the agreement
        // through this flag instead of asking again.
        if (!StoreConsent()) agreedInRun = true;
        ToNext();
        break;
    case Qorv::Message::LoadingProgress:
        if (Engine::UI::Slider* slider = loadingProgressSlider.Get())
            slider->SetValue(ExtensionMethods::Get<float>(parameters, 0));
        break;
    default:
        break;
    }
}

bool WindowLoadingScreen::StoreConsent() {
    dataPrivatePolicy.Reset(GetData<Qorv::DataString>(ReferenceType::Strings, privatePolicyKey));
    Qorv::DataString* consent = dataPrivatePolicy.Get();
    if (!consent) {
        Engine::Log::Error(Description() + ": there is no player text '" + privatePolicyKey +
                               "'; the consent holds for this run only and is asked for again at the next start",
                           this);
        return false;
    }
    consent->Set(ConsentText);
    return true;
}

bool WindowLoadingScreen::ConsentGiven() {
    // Refreshes only what DataPrivatePolicy() returns; the answer below comes from the run's flag
    // or from the key.
    dataPrivatePolicy.Reset(GetData<Qorv::DataString>(ReferenceType::Strings, privatePolicyKey));
    return agreedInRun || PrivacyConsentGiven(ReferenceType::Strings, privatePolicyKey);
}

void WindowLoadingScreen::ToNext() {
    if (handedOver) return;
    if (!ConsentGiven()) {
        // The agreement comes back here through PrivatePolicyAgreed.
        Event(Qorv::Message::RequestPage, {Page::PrivatePolicy});
        return;
    }
    // Set before the request, so a message that comes back into ToNext while the page is changing
    // ends at the first test.
    handedOver = true;
    // The base page replaces the loading part: this window is destroyed at the end of the frame,
    // and the offline routine runs on the routine host without it.
    const std::shared_ptr<Engine::Object*> life = LifeCell();
    Event(Qorv::Message::RequestPage, {Page::Base});
    if (!*life) return;

    Qorv::DataTutorial* tutorial = GetData<Qorv::DataTutorial>(ReferenceType::Tutorials, MainTutorialId);
    if (!tutorial || !tutorial->IsCompleted()) return;
    Qorv::DataSlots* board = GetDatas<Qorv::DataSlots>(ReferenceType::Slots);
    // Written as "not above 0", which turns away zero, negative values and NaN alike.
    if (!board || !(board->GetOfflineEarningValue() > 0.0)) return;
    auto* routines = ExtensionsBase::Exists(Qorv::StaticType::Routines)
                         ? ExtensionsBase::Instance<IRoutines>(Qorv::StaticType::Routines)
                         : nullptr;
    if (!routines) {
        // The income stays in the board's record and is offered at a later start.
        Engine::Log::Error(Description() + ": there is no routine host; the offline income is not offered now", this);
        return;
    }
    // Passing the shared pointer by value gives the routine its own hold on the helper.
    routines->StartStaticRoutine(this, OfflineRoutine(rateUsHelper));
}

Engine::Routine WindowLoadingScreen::OfflineRoutine(std::shared_ptr<RateUsHelperTessarks> rateUs) {
    co_await Engine::NextFrame{};
    IPayer* payer = ExtensionsBase::Exists(Qorv::StaticType::ProfileCommon)
                        ? ExtensionsBase::Instance<IProfileCommon>(Qorv::StaticType::ProfileCommon)
                        : nullptr;
    // The payer may be nullptr here and is passed on as it is. The page is requested through the
    // registry because the routine has no window to send the event from.
    rateUs->Init(payer);
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage, {Page::OfflineEarning});
}

} // namespace Qorv::UI
