/*
 * Drives a window's visibility from SetPage. Reaction looks the page up in pages and calls Show,
 * which switches the object and then runs AfterShow or AfterHide for announcements and sounds.
 * onScreen guards Show against repeats. Close goes the other way: it asks the router for a page,
 * and the SetPage that follows comes back through Reaction.
 */
#include "ui/pages/Window.h"

#include "core/bus/EventsQueue.h"
#include "core/registry/ExtensionsBase.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/UISound.h"

#include <algorithm>

namespace Qorv::UI {

std::string Window::Description() const {
    const Engine::UI::RectTransform* rect = RectTransform();
    return "[Window] " + (rect && rect->Owner() ? rect->Owner()->Name() : std::string("NULL"));
}

void Window::SetDescription(const std::string& value) {
    if (Engine::SceneObject* object = Owner()) object->SetName(value);
}

std::vector<ISubscriber*> Window::Subscribers() const { return subscribers.Items(); }

void Window::AddSubscriber(ISubscriber* subscriber) { subscribers.Add(subscriber); }

void Window::RemoveSubscriber(ISubscriber* subscriber) { subscribers.Remove(subscriber); }

void Window::Event(Qorv::Message message, const MessageParameters& parameters) {
    subscribers.Broadcast(message, parameters, *this);
}

void Window::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::SetPage) return;
    const Page page = ExtensionMethods::Get<Page>(parameters, 0);
    Show(std::find(pages.begin(), pages.end(), page) != pages.end(), parameters);
}

void Window::OnStarted() {
    if (senders.empty()) senders.push_back(Qorv::StaticType::UI);
    // Runs before the subscriptions below, so the start-up hide is over before a sender's message
    // can arrive through them.
    Initialize();
    for (const Qorv::StaticType sender : senders) ExtensionsBase::AddSubscriber(sender, this);
    // Makes the router a receiver of this window's Event, which is how a RequestPage sent by a
    // subclass gets routed.
    if (ExtensionsBase::Exists(Qorv::StaticType::UI)) AddSubscriber(ExtensionsBase::Instance(Qorv::StaticType::UI));
    if (pages.empty()) pages.push_back(Page::Base);
}

void Window::OnDestroyed() {
    // Walks the list as it is now, so a service taken out of senders after the start would not be
    // left here.
    for (const Qorv::StaticType sender : senders) ExtensionsBase::RemoveSubscriber(sender, this);
}

void Window::Initialize() {
    // onScreen starts as true, so this hide passes the guard in Show. Without hideOnStart the
    // window already counts as shown, and a first Show(true) does nothing.
    if (hideOnStart) Show(false, MessageParameters());
    firstHideComplete = true;
}

void Window::Show(bool show, const MessageParameters& parameters) {
    if (show == onScreen) return;
    // Set before the announcements, so a Show called in answer to one of them compares against the
    // new state.
    onScreen = show;
    if (Engine::SceneObject* object = Owner()) object->SetActive(show);
    if (show) {
        if (Engine::UI::RectTransform* rect = RectTransform()) {
            rect->SetAnchoredPosition(anchoredPosition);
            if (alignToScreenSize) {
                rect->SetAnchorMin({0.0f, 0.0f});
                rect->SetAnchorMax({1.0f, 1.0f});
                rect->SetSizeDelta({0.0f, 0.0f});
            }
        }
        AfterShow(parameters);
    } else {
        AfterHide(parameters);
    }
}

void Window::AfterShow(const MessageParameters&) {
    if (type != WindowType::None) ExtensionsBase::Event(Qorv::StaticType::UI, Qorv::Message::WindowOpened, {type});
    UI::PlaySound(soundShow);
}

void Window::AfterHide(const MessageParameters&) {
    if (type != WindowType::None) ExtensionsBase::Event(Qorv::StaticType::UI, Qorv::Message::WindowClosed, {type});
    // The queue is served on each hide, the start-up one and those of windows of type None
    // included.
    if (ExtensionsBase::Exists(Qorv::StaticType::EventsQueue)) {
        if (auto* queue = ExtensionsBase::Instance<IEventsQueue>(Qorv::StaticType::EventsQueue)) queue->SendFromQueue();
    }
    if (firstHideComplete) UI::PlaySound(soundHide);
}

void Window::Close(float timeout) {
    closeWindowRoutine.Stop();
    closeWindowRoutine = {};
    // Written as a negation so that a NaN timeout also closes at once instead of reaching the
    // wait.
    if (!(timeout > 0.0f)) {
        RequestClosePage();
        return;
    }
    closeWindowRoutine = StartRoutine(CloseAfter(Engine::Ref<Window>(this), timeout));
}

void Window::RequestClosePage() {
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage, {pageOnClose});
}

// Takes a reference instead of using this, because the window may be destroyed during the wait.
Engine::Routine Window::CloseAfter(Engine::Ref<Window> self, float timeout) {
    co_await Engine::WaitSeconds{timeout};
    Window* window = self.Get();
    if (!window) co_return;
    // Cleared before the request, so a Close called in answer to it does not stop the routine that
    // is still running.
    window->closeWindowRoutine = {};
    window->RequestClosePage();
}

} // namespace Qorv::UI
