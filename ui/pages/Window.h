#pragma once

#include "core/bus/ISender.h"
#include "core/bus/SubscriberList.h"
#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "core/registry/StaticType.h"
#include "engine/Fields.h"
#include "engine/Routine.h"
#include "ui/UIBase.h"
#include "ui/pages/WindowType.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Qorv::UI {

/// A UI element bound to a list of pages: it shows itself when the page router broadcasts
/// Message::SetPage with a page of its list and hides itself on any other. Showing and hiding
/// activate and deactivate its object; a window of a type announces them to the UI service
/// (WindowOpened / WindowClosed [type]) and plays its sounds, and every hide lets the events queue
/// hand out its next pop-up request one frame later. The state it has already changes nothing.
///
/// When it starts it hides (hideOnStart; no hide sound before that first hide), subscribes to the
/// services of senders and adds the UI service to its own subscribers, so what it broadcasts goes
/// through the router to every UI subscriber. Subclasses override the virtual steps.
///
/// Designer fields after UIBase's: "windowType" (type, None; "type" names the component in a file),
/// "pages" ([Base] when empty), "senders" ([UI] when empty), "hideOnStart" (true),
/// "anchoredPosition" ((0, 0)), "alignToScreenSize" (false), "soundShow" and "soundHide" (-1:
/// none), "pageOnClose" (Main).
class Window : public UIBase, public ISender, public ISubscriber {
public:
    /// What the window announces itself as; None announces nothing.
    WindowType type = WindowType::None;
    /// The pages the window shows on.
    std::vector<Page> pages;
    /// The services the window listens to.
    std::vector<Qorv::StaticType> senders;
    bool hideOnStart = true;
    /// Where the window is put each time it is shown.
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    /// Stretch the window over its parent each time it is shown.
    bool alignToScreenSize = false;
    /// Sound ids played on showing and hiding; below 0: none.
    int soundShow = -1;
    int soundHide = -1;
    /// The page Close asks the router for.
    Page pageOnClose = Page::Main;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        v.Field("windowType", type);
        QORV_FIELD(v, pages);
        QORV_FIELD(v, senders);
        QORV_FIELD(v, hideOnStart);
        QORV_FIELD(v, anchoredPosition);
        QORV_FIELD(v, alignToScreenSize);
        QORV_FIELD(v, soundShow);
        QORV_FIELD(v, soundHide);
        QORV_FIELD(v, pageOnClose);
    }

    /// "[Window] " + the name of its rectangle's object ("NULL" without a rectangle); writing it
    /// renames the object.
    std::string Description() const override;
    void SetDescription(const std::string& value) override;
    std::vector<ISubscriber*> Subscribers() const override;
    /// Appends unless the list holds it already (nullptr is ignored).
    void AddSubscriber(ISubscriber* subscriber) override;
    void RemoveSubscriber(ISubscriber* subscriber) override;
    /// Calls each subscriber's Reaction in list order, reading the list again before each step.
    void Event(Qorv::Message message, const MessageParameters& parameters) override;

    /// On SetPage: shows the window when pages holds the first Page parameter, else hides it.
    /// Other messages are left to subclasses.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// The start-up hide: with hideOnStart, Show(false); then the hide sound is allowed.
    virtual void Initialize();
    /// Shows or hides the window (see the class); nothing when it is in that state already.
    virtual void Show(bool show, const MessageParameters& parameters);
    /// After showing: WindowOpened [type] through the UI service, then the show sound.
    virtual void AfterShow(const MessageParameters& parameters);
    /// After hiding: WindowClosed [type] through the UI service, the events queue's next request,
    /// then the hide sound (never before the start-up hide is done).
    virtual void AfterHide(const MessageParameters& parameters);
    /// Asks the router for pageOnClose: at once for a timeout of 0 or less, else after timeout
    /// seconds. A pending timed close is dropped first, so one request at most is pending. The
    /// router's SetPage hides the window, not Close itself.
    virtual void Close(float timeout);

    /// Whether the window counts as shown.
    bool OnScreen() const { return onScreen; }
    /// True once the start-up hide is done.
    bool FirstHideComplete() const { return firstHideComplete; }
    /// True while a timed close waits.
    bool IsClosing() const { return closeWindowRoutine.IsRunning(); }

protected:
    void OnStarted() override;
    /// Leaves the services of senders; a pending timed close dies with the window.
    void OnDestroyed() override;

    bool firstHideComplete = false;
    bool onScreen = true;

private:
    static Engine::Routine CloseAfter(Engine::Ref<Window> self, float timeout);
    // Sends RequestPage [pageOnClose] to the router.
    void RequestClosePage();

    Engine::RoutineHandle closeWindowRoutine;
    SubscriberList subscribers{SubscriberList::Walk::Index};
};

} // namespace Qorv::UI
