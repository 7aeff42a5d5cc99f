/*
 * Sends page messages to a router and checks when the windows under it show, hide, announce
 * themselves and play sounds. A test makes its window, steps a frame so that it starts and
 * subscribes, and then sends. A page request reaches the router, whose SetPage in turn moves the
 * windows that listen to it. The watcher and the sound record keep growing during a test, so the
 * expected lists hold everything since the start or the last clear. The queue adds requests of its
 * own, one frame after a window's hide has asked for them.
 */
#include "tests/ui/RouterFixture.h"

#include "engine/SceneLoader.h"
#include "engine/ui/RectTransform.h"
#include "ui/pages/DelPageSwitcher.h"
#include "ui/pages/Window.h"
#include "ui/pages/PlaceholderWindows.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace QorvUiTest {

using namespace Qorv::UI;
using Engine::LogLevel;
using Qorv::Message;
using Qorv::MessageParameters;
using Qorv::Page;
using Qorv::ExtensionMethods::Get;

class WindowTest : public RouterTest {
protected:
    // The sound service and the queue are made first and started by the Step, so they are there
    // when a test makes its first window.
    void SetUp() override {
        sounds = Service<SoundsService>("Sounds");
        queue = Service<Qorv::EventsQueue>("Queue");
        MakeRouter(UIInstantiateMode::None);
        Step();
    }

    /// A window of type T on a UI object under the router, its fields set by configure before it is
    /// created. It starts at the next frame.
    template <class T = Window>
    T& MakeWindow(const std::string& name, const std::function<void(T&)>& configure = {}) {
        SceneObject* object = CreateUIObject(world, name, router->Owner());
        // The object stays inactive while the component is added and configured, and activating it
        // lets the window be created. Activated earlier, the window would be created with its
        // default fields and miss the pages, senders and hideOnStart of the test.
        object->SetActive(false);
        T* made = object->AddComponent<T>();
        if (configure) configure(*made);
        object->SetActive(true);
        return *made;
    }

    /// A shown window of the shop page, announcing itself as a menu, with sounds 5 and 6.
    Window& ShopWindow(bool hideOnStart = false) {
        return MakeWindow<Window>("ShopWindow", [&](Window& w) {
            w.type = WindowType::Menu;
            w.pages = {Page::Shop};
            w.soundShow = 5;
            w.soundHide = 6;
            w.hideOnStart = hideOnStart;
            w.anchoredPosition = {30.0f, 40.0f};
        });
    }

    /// The window types of the messages the watcher received of a kind.
    std::vector<WindowType> Announced(Message message) const {
        // The window type is the first parameter of both WindowOpened and WindowClosed. Other
        // kinds of message must not be asked for here, since their first parameter is read as a
        // WindowType.
        std::vector<WindowType> out;
        for (const auto& r : watcher.received)
            if (r.message == message) out.push_back(Get<WindowType>(r.parameters, 0));
        return out;
    }

    /// The pages requested from the router, in order.
    std::vector<Page> Requested() const {
        // Requests that the test sends itself are included along with those of windows and the
        // queue, so expected lists must name both.
        std::vector<Page> out;
        for (const auto& r : watcher.received)
            if (r.message == Message::RequestPage) out.push_back(Get<Page>(r.parameters, 0));
        return out;
    }

    Engine::Ref<SoundsService> sounds;
    Engine::Ref<Qorv::EventsQueue> queue;
};

TEST_F(WindowTest, AWindowShowsOnItsPagesAndHidesOnOthersWithItsMessagesAndSounds) {
    Window& window = ShopWindow();
    Step();
    // hideOnStart false: still shown, nothing said, and its first hide may play the sound.
    EXPECT_TRUE(window.OnScreen());
    EXPECT_TRUE(window.FirstHideComplete());
    EXPECT_TRUE(Announced(Message::WindowOpened).empty());
    EXPECT_TRUE(Announced(Message::WindowClosed).empty());
    EXPECT_TRUE(sounds->record.calls.empty());
    EXPECT_EQ(window.Description(), "[Window] ShopWindow");

    // Base is not among the window's pages, so the router's SetPage hides it. This is the first
    // hide after the start, and it already plays sound 6.
    Send(Message::RequestPage, {Page::Base});
    EXPECT_FALSE(window.OnScreen());
    EXPECT_FALSE(window.Owner()->ActiveSelf());
    EXPECT_EQ(Announced(Message::WindowClosed), std::vector<WindowType>{WindowType::Menu});
    EXPECT_EQ(sounds->record.Ids(), std::vector<int>{6});

    Engine::UI::RectTransform* rect = window.RectTransform();
    // The position is moved while the window is hidden, so the (30, 40) read below can only come
    // from showing it.
    rect->SetAnchoredPosition({1.0f, 2.0f});
    Send(Message::RequestPage, {Page::Shop});
    EXPECT_TRUE(window.OnScreen());
    EXPECT_TRUE(window.Owner()->ActiveSelf());
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(30.0f, 40.0f));
    EXPECT_EQ(Announced(Message::WindowOpened), std::vector<WindowType>{WindowType::Menu});
    EXPECT_EQ(sounds->record.Ids(), (std::vector<int>{6, 5}));
    // Every show and hide went through the router, as SetPage did before.
    EXPECT_EQ(watcher.Messages(),
              (std::vector<Message>{Message::RequestPage, Message::SetPage, Message::WindowClosed,
                                    Message::RequestPage, Message::SetPage, Message::WindowOpened}));

    // The state the window has already: no second message, no second sound.
    Send(Message::RequestPage, {Page::Shop});
    // SetPage is also sent directly, so that the window's own check is tested even if the router
    // were to drop a repeated request.
    Send(Message::SetPage, {Page::Shop});
    EXPECT_EQ(Announced(Message::WindowOpened).size(), 1u);
    // Main hides the window and Career finds it hidden already: two requests, but only one more
    // WindowClosed (1 to 2) and one more sound 6.
    Send(Message::RequestPage, {Page::Main});
    Send(Message::RequestPage, {Page::Career});
    EXPECT_EQ(Announced(Message::WindowClosed).size(), 2u);
    EXPECT_EQ(sounds->record.Ids(), (std::vector<int>{6, 5, 6}));
}

// A window that starts hidden still asks the queue for its next entry, typed or not. Only the
// announcement depends on the type, and the sound is left out in both cases.
TEST_F(WindowTest, TheStartUpHideIsSilentAndAnnouncedOnlyByATypedWindow) {
    struct Case {
        const char* name;
        bool hideOnStart;
        WindowType type;
        bool shown;
        std::vector<WindowType> closed;
        bool queueAsked;
    };
    const Case cases[] = {
        {"hidden, typed", true, WindowType::Result, false, {WindowType::Result}, true},
        {"hidden, untyped", true, WindowType::None, false, {}, true},
        {"shown", false, WindowType::Result, true, {}, false},
    };
    for (const Case& c : cases) {
        // Messages of the row before would otherwise count in this one. The sound record needs no
        // clearing, since it must stay empty through all rows.
        watcher.received.clear();
        // Queued before the window starts, so the entry is already waiting when the start-up hide
        // asks for it.
        queue->AddToQueue(Qorv::StaticType::UI, Message::RequestPage, false, {Page::Career});
        Window& window = MakeWindow<Window>("Window", [&](Window& w) {
            w.type = c.type;
            w.hideOnStart = c.hideOnStart;
            // A hide sound is set, so silence cannot be due to a missing one.
            w.soundHide = 6;
        });
        Step();
        EXPECT_EQ(window.OnScreen(), c.shown) << c.name;
        EXPECT_EQ(window.Owner()->ActiveSelf(), c.shown) << c.name;
        EXPECT_EQ(Announced(Message::WindowClosed), c.closed) << c.name;
        EXPECT_TRUE(sounds->record.calls.empty()) << c.name;
        // The queue hands its entry out one frame after it was asked.
        EXPECT_TRUE(Requested().empty()) << c.name;
        Step();
        EXPECT_EQ(Requested(), c.queueAsked ? std::vector<Page>{Page::Career} : std::vector<Page>{}) << c.name;
        // In the last row nothing was hidden and the entry is still queued. The queue has to be
        // empty of it before another row adds its own.
        queue->RemoveFromQueue(Page::Career);
        world.Destroy(window.Owner());
        Step();
    }
}

TEST_F(WindowTest, EachHideReleasesTheNextQueuedPopUpOneFrameLater) {
    // With no pages given the window belongs to the base page, so Main hides it and Base shows it.
    Window& window = MakeWindow<Window>("Panel", [](Window& w) { w.hideOnStart = false; });
    Step();
    queue->AddToQueue(Qorv::StaticType::UI, Message::RequestPage, false, {Page::LevelUp});
    queue->AddToQueue(Qorv::StaticType::UI, Message::RequestPage, false, {Page::NewResearch});

    // The hide asks the queue within this call, but only Main has been requested when it returns.
    // LevelUp follows in the next frame.
    Send(Message::RequestPage, {Page::Main});
    EXPECT_FALSE(window.OnScreen());
    EXPECT_EQ(Requested(), std::vector<Page>{Page::Main});
    Step();
    EXPECT_EQ(Requested(), (std::vector<Page>{Page::Main, Page::LevelUp}));
    // The pop-up's page does not hide the window again: the next entry waits.
    Step(5);
    EXPECT_EQ(Requested().size(), 2u);
    ASSERT_EQ(queue->Queue().size(), 1u);

    // Only a change from shown to hidden releases an entry, so the window is shown again first.
    // The Main that follows then frees NewResearch.
    Send(Message::RequestPage, {Page::Base});
    EXPECT_TRUE(window.OnScreen());
    Send(Message::RequestPage, {Page::Main});
    Step();
    EXPECT_EQ(Requested(), (std::vector<Page>{Page::Main, Page::LevelUp, Page::Base, Page::Main, Page::NewResearch}));
    EXPECT_TRUE(queue->Queue().empty());
}

TEST_F(WindowTest, CloseKeepsOnePendingRequestAndSendsItAtOnceOrAfterItsTimeout) {
    struct Case {
        const char* name;
        // Close(first) at 0 s, then Close(second) at 0.5 s when second is not NaN.
        float first;
        float second;
        // Seconds from the start at which the one request went out (0: at once, within the call).
        double sentAt;
    };
    // Zero and negative numbers are real timeouts here, so "no second call" needs a value outside
    // them. NaN is not equal even to itself, hence the test with isnan.
    const float none = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"at once", 0.0f, none, 0.0},
        {"a negative timeout is at once", -1.0f, none, 0.0},
        {"after 1.5 s", 1.5f, none, 1.5},
        {"an immediate close drops the timed one", 1.5f, 0.0f, 0.5},
        {"a second timed close replaces the first", 1.0f, 1.5f, 2.0},
    };
    for (const Case& c : cases) {
        Window& window = MakeWindow<Window>("Dialog", [](Window& w) {
            w.hideOnStart = false;
            w.pageOnClose = Page::Career;
        });
        Step();
        // Only requests made from here on count, so the list checked at the end holds just what
        // Close caused.
        watcher.received.clear();
        // 0.1 s a frame, so that seconds are counted in whole frames.
        double now = 0.0;
        // A negative time means nothing was sent yet. The first request sets it and later ones
        // leave it, so it keeps the moment of the first.
        double sentAt = -1.0;
        auto sent = [&] {
            if (sentAt < 0.0 && !Requested().empty()) sentAt = now;
        };
        // Checked before a frame is stepped: a close with 0 or -1 must have sent its request
        // within the call to be recorded at 0 s.
        window.Close(c.first);
        sent();
        for (int frame = 0; frame < 30; ++frame) {
            // At frame 5 five steps of 0.1 s are done, so the second close comes at 0.5 s. With a
            // timeout of 1.5 s it is due at 2.0 s, well within the 30 frames (3 s) of the loop.
            if (frame == 5 && !std::isnan(c.second)) {
                window.Close(c.second);
                sent();
            }
            StepBy(0.1);
            now += 0.1;
            sent();
        }
        // Exactly one request is allowed. If the first close had survived the second, Career would
        // be listed twice.
        EXPECT_EQ(Requested(), std::vector<Page>{Page::Career}) << c.name;
        // The tolerance is half a frame: it absorbs the rounding of the summed 0.1 s steps, but a
        // request one frame early or late fails.
        EXPECT_NEAR(sentAt, c.sentAt, 0.05) << c.name;
        // The router's SetPage hid the window, not Close.
        EXPECT_FALSE(window.OnScreen()) << c.name;
        world.Destroy(window.Owner());
        Step();
    }
}

TEST_F(WindowTest, APendingCloseDiesWithItsWindowAndADestroyedWindowReadsAsAbsent) {
    Window& window = MakeWindow<Window>("Dialog", [](Window& w) {
        w.hideOnStart = false;
        w.type = WindowType::Menu;
        w.senders = {Qorv::StaticType::UI, Qorv::StaticType::SceneManager};
    });
    // The service must exist before the Step in which the window starts and subscribes to its
    // senders.
    SceneService* scenes = Service<SceneService>("Scenes");
    Step();
    EXPECT_EQ(scenes->Subscribers().size(), 1u);
    window.Close(1.0f);
    EXPECT_TRUE(window.IsClosing());
    // Taken while the window lives. After the destruction only this reference may be tested, as
    // the plain reference then leads to nothing.
    const Engine::Ref<Window> ref(&window);
    world.Destroy(window.Owner());
    Step();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(scenes->Subscribers().empty());
    // Four steps of 0.5 s make 2 s, past the 1 s of the pending close.
    StepBy(0.5, 4);
    EXPECT_TRUE(Requested().empty());
    // Page changes go on without it.
    Send(Message::RequestPage, {Page::Shop});
    EXPECT_TRUE(Announced(Message::WindowClosed).empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(WindowTest, EmptyListsMeanTheBasePageAndTheUIServiceAndSendersChooseWhoIsHeard) {
    // Nothing is configured, so the defaults are tested: the empty lists are filled at the start,
    // and the window hides itself then.
    Window& plain = MakeWindow<Window>("Plain");
    Window& sceneBound = MakeWindow<Window>("SceneBound", [](Window& w) {
        w.senders = {Qorv::StaticType::SceneManager};
        w.pages = {Page::Shop};
    });
    SceneService* scenes = Service<SceneService>("Scenes");
    Step();
    EXPECT_EQ(plain.pages, std::vector<Page>{Page::Base});
    EXPECT_EQ(plain.senders, std::vector<Qorv::StaticType>{Qorv::StaticType::UI});
    EXPECT_FALSE(plain.OnScreen());

    Send(Message::RequestPage, {Page::Base});
    EXPECT_TRUE(plain.OnScreen());
    // Not a subscriber of the router: its SetPage does not reach it.
    Send(Message::RequestPage, {Page::Shop});
    EXPECT_FALSE(plain.OnScreen());
    EXPECT_FALSE(sceneBound.OnScreen());
    // Sent by the scene service itself, past the router, so only a window that listens to
    // SceneManager can react.
    scenes->Event(Message::SetPage, {Page::Shop});
    EXPECT_TRUE(sceneBound.OnScreen());
    // Every window broadcasts through the router.
    const std::vector<Qorv::ISubscriber*> own = sceneBound.Subscribers();
    // Senders and subscribers are opposite directions: senders are the services a window hears,
    // subscribers are those that hear the window. Choosing another sender leaves the router as its
    // one listener.
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0], static_cast<Qorv::ISubscriber*>(router.Get()));
}

TEST_F(WindowTest, AWindowAlignedToTheScreenCoversItsParentEachTimeItIsShown) {
    Window& window = MakeWindow<Window>("Cover", [](Window& w) {
        w.alignToScreenSize = true;
        w.anchoredPosition = {0.0f, 0.0f};
    });
    Step();
    Engine::UI::RectTransform* rect = window.RectTransform();
    // A centred rectangle of 200 x 100 is set after the start, so the stretched values below must
    // come from the show. Anchors at (0, 0) and (1, 1) give the parent's size plus the size delta:
    // if the delta stayed at 200, the window would be 200 wider than the router.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta({200.0f, 100.0f});
    Send(Message::RequestPage, {Page::Base});
    EXPECT_EQ(rect->AnchorMin(), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(rect->AnchorMax(), glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(rect->SizeDelta(), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(rect->GetRect().width, router->Owner()->GetComponent<Engine::UI::RectTransform>()->GetRect().width);
}

TEST_F(WindowTest, WithoutASoundServiceAWindowIsSilentAndWithoutARectangleItIsNamedNull) {
    // The service is gone before the window is made, so the window never finds one although it has
    // sounds set.
    world.Destroy(sounds->Owner());
    Step();
    Window& window = ShopWindow();
    Step();
    // Only what the following hide and show log is to be counted.
    log.Clear();
    Send(Message::RequestPage, {Page::Base});
    Send(Message::RequestPage, {Page::Shop});
    EXPECT_EQ(Announced(Message::WindowOpened).size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(window.Description(), "[Window] ShopWindow");

    // Object makes a plain scene object, without the rectangle of a UI object. The description
    // then reads NULL although the object has a name, and it can still be renamed.
    Window* loose = Object("Loose")->AddComponent<Window>();
    EXPECT_EQ(loose->Description(), "[Window] NULL");
    loose->SetDescription("Renamed");
    EXPECT_EQ(loose->Owner()->Name(), "Renamed");
}

TEST_F(WindowTest, DelPageSwitcherFollowsTheBasePageAndIgnoresItsPageList) {
    DelPageSwitcher& switcher = MakeWindow<DelPageSwitcher>("Switcher", [](DelPageSwitcher& w) {
        w.hideOnStart = false;
        w.pages = {Page::GameMode};
    });
    Step();
    // Subscribed to the UI service once, though both the window and the switcher ask.
    size_t listed = 0;
    // Compared by address. A second entry for the same switcher would deliver each message to it
    // twice.
    for (Qorv::ISubscriber* s : router->Subscribers()) listed += s == &switcher ? 1 : 0;
    EXPECT_EQ(listed, 1u);

    struct Case {
        const char* name;
        Message message;
        MessageParameters parameters;
        bool shown;
    };
    // The rows run in order on one switcher and carry its state on. GameMode has to follow
    // ToBattle to prove that it does not show a hidden switcher, and Shop has to follow Base to
    // prove that it does not hide a shown one.
    const Case cases[] = {
        {"ToGameMode hides it, though its pages hold GameMode", Message::ToGameMode, {}, false},
        {"SignIn without a page leaves it, the router's SetPage [Base] shows it", Message::SignIn, {}, true},
        {"ToBattle hides it", Message::ToBattle, {}, false},
        {"a page of its list does not show it", Message::RequestPage, {Page::GameMode}, false},
        {"the base page shows it", Message::RequestPage, {Page::Base}, true},
        {"another page leaves it shown", Message::RequestPage, {Page::Shop}, true},
    };
    for (const Case& c : cases) {
        Send(c.message, c.parameters);
        EXPECT_EQ(switcher.OnScreen(), c.shown) << c.name;
    }
    const Engine::Ref<DelPageSwitcher> ref(&switcher);
    world.Destroy(switcher.Owner());
    Step();
    EXPECT_FALSE(ref);
    // Nothing is compared after this: the message just has to pass without reaching the destroyed
    // switcher.
    Send(Message::ToBattle);
}

TEST_F(WindowTest, AWindowTemplateIsBuiltWithItsDesignerFields) {
    SceneObject* made = Engine::SceneLoader::Instantiate(world, "UI/Router/Base/ShopWindow.json", router->Owner());
    ASSERT_NE(made, nullptr);
    // Checked before the first frame, so an error here comes from building the template and not
    // from starting the window.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    auto* window = made->GetComponent<WindowQuests>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->type, WindowType::Menu);
    EXPECT_EQ(window->pages, (std::vector<Page>{Page::Shop, Page::Quests}));
    EXPECT_EQ(window->senders, (std::vector<Qorv::StaticType>{Qorv::StaticType::UI, Qorv::StaticType::SceneManager}));
    EXPECT_EQ(window->pageOnClose, Page::Base);
    EXPECT_EQ(window->dataTutorialId, "tutorials.shop");
    Step();
    EXPECT_FALSE(window->OnScreen());
    EXPECT_EQ(Announced(Message::WindowClosed), std::vector<WindowType>{WindowType::Menu});

    // Quests is the second page of the list, so a window that looked only at the first would stay
    // hidden.
    Send(Message::RequestPage, {Page::Quests});
    EXPECT_EQ(Announced(Message::WindowOpened), std::vector<WindowType>{WindowType::Menu});
    EXPECT_EQ(sounds->record.Ids(), std::vector<int>{4});
    EXPECT_EQ(window->RectTransform()->AnchorMax(), glm::vec2(1.0f, 1.0f));
    // With no timeout the whole path runs within the call: the window requests its pageOnClose,
    // the router changes to Base, and its SetPage hides the window because Base is not one of its
    // pages. The sounds are 4 for the show and 9 for this hide, as the hide at the start was
    // silent.
    window->Close(0.0f);
    EXPECT_EQ(router->CurrentPage(), Page::Base);
    EXPECT_FALSE(window->OnScreen());
    EXPECT_EQ(sounds->record.Ids(), (std::vector<int>{4, 9}));
}

} // namespace QorvUiTest
