/*
 * Keeps the base page's bonus holder in step with one stored number and paces the requests leaving
 * the events queue. Showing the window, a loaded profile and a change of the record all lead to
 * UpdateData, which binds the record if needed, sets the holder and, on screen, runs the rating
 * check. That check and a switch to the base page both end in one delayed routine, which tests the
 * page again before it sends.
 */
#include "editions/followers/base/WindowMainMenu.h"

#include "core/bus/IEventsQueue.h"
#include "core/bus/Message.h"
#include "core/contracts/IUI.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/Page.h"
#include "data/player/DataLong.h"
#include "data/profile/ProfileBase.h"
#include "engine/SceneObject.h"
#include "ui/tweens/TweenExtensions.h"

namespace Qorv::MABBEX {

namespace {

// The player's records are there once the profile has loaded (a profile of another kind has no
// load to wait for).
bool ProfileLoaded() {
    if (!ExtensionsBase::Exists(StaticType::ProfileCommon)) return false;
    const auto* profile = dynamic_cast<const ProfileBase*>(ExtensionsBase::Instance(StaticType::ProfileCommon));
    return !profile || profile->IsLoaded();
}

} // namespace

void WindowMainMenu::OnCreated() {
    Window::OnCreated();
    Bind();
    if (Engine::UI::Button* button = editUserNicknameButton.Get()) {
        const Engine::Ref<WindowMainMenu> self(this);
        button->OnClick().AddListener([self] {
            if (WindowMainMenu* window = self.Get()) window->OnEditUserNameClick();
        });
    }
}

void WindowMainMenu::OnStarted() {
    Window::OnStarted();
    UpdateData();
}

void WindowMainMenu::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    UpdateData();
}

void WindowMainMenu::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    Window::Reaction(message, parameters);
    if (message == Qorv::Message::ProfileLoaded) UpdateData();
    if (message == Qorv::Message::SetPage && ExtensionMethods::Get<Page>(parameters, 0) == Page::Base)
        SendWaitingRequestSoon();
}

void WindowMainMenu::Bind() {
    // UpdateData calls this on every refresh, so a record already held ends it here; otherwise
    // each refresh would add another listener. A lookup that finds nothing leaves the reference
    // empty, and the next refresh tries again.
    if (dataPeoplesBonus || !ProfileLoaded()) return;
    dataPeoplesBonus.Reset(ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, dataPeoplesBonusId));
    DataLong* record = dataPeoplesBonus.Get();
    if (!record) return;
    const Engine::Ref<WindowMainMenu> self(this);
    bonusChanged = record->OnChangedItem.Connect([self] {
        if (WindowMainMenu* window = self.Get()) window->UpdateData();
    });
}

void WindowMainMenu::UpdateData() {
    if (!ProfileLoaded()) return;
    Bind();
    Engine::UI::RectTransform* holder = peoplesBonusPlacer.Get();
    // A value of 0 shows the holder and 1 hides it; without a record the holder stays as it was.
    // This runs off screen too, so the holder is already right when the window returns.
    if (DataLong* record = dataPeoplesBonus.Get(); holder && record) holder->Owner()->SetActive(record->Value() == 0);
    if (!OnScreen()) return;
    rateUsHelper.Init(Payer());
    SendWaitingRequestSoon();
}

void WindowMainMenu::SendWaitingRequestSoon() {
    // A call made while the routine waits is dropped, as the pending send serves both.
    if (!OnScreen() || sendRoutine.IsRunning()) return;
    sendRoutine = StartRoutine(SendWaitingRequestLater(Engine::Ref<WindowMainMenu>(this)));
}

Engine::Routine WindowMainMenu::SendWaitingRequestLater(Engine::Ref<WindowMainMenu> self) {
    // Asked for in frame 10, the send comes at the end of frame 11.
    co_await Engine::NextFrame{};
    co_await Engine::EndOfFrame{};
    if (WindowMainMenu* window = self.Get()) window->SendWaitingRequest();
}

void WindowMainMenu::SendWaitingRequest() {
    // Screen and page are tested here because either may have changed during the wait.
    if (!OnScreen() || !ExtensionsBase::Exists(Qorv::StaticType::EventsQueue)) return;
    IUI* router = UI();
    if (!router || router->CurrentPage() != Page::Base) return;
    if (IEventsQueue* queue = ExtensionsBase::Instance<IEventsQueue>(Qorv::StaticType::EventsQueue)) queue->SendFromQueue();
}

void WindowMainMenu::OnEditUserNameClick() { Event(Qorv::Message::SetPage, {Page::EditUserName, Page::Base}); }

void WindowMainMenu::OnTweenEditUsername() {
    Engine::UI::Button* button = editUserNicknameButton.Get();
    const Engine::Ref<WindowMainMenu> self(this);
    auto open = [self] {
        if (WindowMainMenu* window = self.Get()) window->OnEditUserNameClick();
    };
    // With no button to animate or no tween service, the editor opens at once.
    if (!button || !ExtensionsBase::Exists(Qorv::StaticType::TweenAnimation)) {
        open();
        return;
    }
    UI::TweenExtensions::TweenScale(button->Owner(), open, UI::TweenMode::PingPong, 1);
}

void WindowMainMenu::OnDestroyed() {
    Window::OnDestroyed();
    // Bind connects whenever dataPeoplesBonus is empty, so the connection is cut before the
    // reference is cleared.
    bonusChanged.Disconnect();
    dataPeoplesBonus.Reset(nullptr);
}

} // namespace Qorv::MABBEX
