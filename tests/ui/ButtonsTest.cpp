/*
 * Checks the button controls from the press to its effect. A press plays the click sound and a
 * scale tween, and the action follows when the tween ends: a page request, a bus message, a link
 * or an ad payment. An input key acts at once instead, and an on-screen input button reports its
 * held state frame by frame. Most tests build a button with MakeButton, press the engine button on
 * the same object, step past the tween and then read the messages, sounds and log. Heard() empties
 * its list when read, so a bare call discards earlier messages, while SoundIds() keeps adding up.
 */
#include "tests/ui/UIControlsFixture.h"

#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "data/player/DataResource.h"
#include "data/player/DataResources.h"
#include "data/reference/ReferenceAction.h"
#include "data/reference/ReferenceActions.h"
#include "data/rewards/ReferenceRewardUniversal.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/SelectableComponents.h"
#include "engine/ui/PersistentMethods.h"
#include "tests/data/DataFixture.h"
#include "tests/data/PriceDoubles.h"
#include "ui/tweens/TweenExtensions.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIButtonADS.h"
#include "ui/controls/UIButtonInput.h"
#include "ui/controls/UIButtonSetPage.h"
#include "ui/controls/UIButtonURL.h"
#include "engine/DebugLines.h"

#include <algorithm>
#include <functional>

namespace QorvUiTest {

using namespace Qorv;
using namespace Qorv::UI;
using Engine::LogLevel;

namespace {

/// Counts the calls a template binds to it.
class ClickCounter : public Engine::Behaviour {
public:
    void Count() { ++calls; }
    int calls = 0;
};

/// A price that takes its payment at once and answers on a later frame, as an ad does.
class LaterPrice : public QorvDataTest::FixedPrice {
public:
    LaterPrice() : FixedPrice(0.0) {}
    bool Pay(IPayer*, std::function<void(bool)> callback) override {
        ++pays;
        // Kept even when the payment is refused, and never called from here; the test decides
        // through Answer when, and whether, the result arrives.
        pending = std::move(callback);
        return accept;
    }
    void Answer(bool success) {
        // The callback is moved out and the member cleared before the call, so a second Answer
        // does nothing and a payment started inside the callback keeps its own.
        auto callback = std::move(pending);
        pending = nullptr;
        if (callback) callback(success);
    }
    bool accept = true;
    int pays = 0;
    std::function<void(bool)> pending;
};

std::vector<Page> PagesOf(const MessageParameters& parameters) {
    std::vector<Page> pages;
    for (int i = 0; i < static_cast<int>(parameters.Size()); ++i) pages.push_back(ExtensionMethods::Get<Page>(parameters, i));
    return pages;
}

} // namespace

class ButtonsTest : public UIControlsTest {
protected:
    void SetUp() override {
        // The type and its method are registered by name so that the button template can create
        // the counter and bind its click to Count.
        Engine::ComponentRegistry::Register<ClickCounter>("ClickCounter");
        Engine::UI::PersistentMethods::Register<ClickCounter>("Count", &ClickCounter::Count);
        Tweens();
        Sounds();
    }

    /// A UI object with an image and an engine button, then a T on it.
    template <class T>
    T* MakeButton(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject* object = CreateUIObject(world, name, parent);
        object->AddComponent<Engine::UI::Image>();
        // The engine button is added before T, so it is already on the object when T is created.
        object->AddComponent<Engine::UI::Button>();
        return object->AddComponent<T>();
    }

    // The object must carry an engine button, as those from MakeButton do.
    static Engine::UI::Button& EngineButton(Engine::Component* component) {
        return *component->Owner()->GetComponent<Engine::UI::Button>();
    }

    /// Steps until the condition holds (at most 60 frames).
    void StepUntil(const std::function<bool()>& done) {
        // The condition is checked before each step, so no frame is run once it holds. Running out
        // of frames is not reported here; the caller's own checks have to notice it.
        for (int i = 0; i < 60 && !done(); ++i) Step();
    }
};

TEST_F(ButtonsTest, APressPlaysTheTweenAndActsInTheFrameTheTweenEnds) {
    struct Case {
        Page returning;
        std::vector<Page> request;
    };
    // A returning page is sent as a second parameter after the target; with Page::None the request
    // carries the target alone.
    const Case cases[] = {{Page::Main, {Page::Shop, Page::Main}}, {Page::None, {Page::Shop}}};
    for (const Case& c : cases) {
        auto* button = MakeButton<UIButtonSetPage>("Play");
        button->SetPage(Page::Shop);
        button->returningPage = c.returning;
        SceneObject* reference = Object("Reference");
        // Both cases share the fixture, so the sounds and messages of the previous one are dropped
        // first.
        Sounds().record.calls.clear();
        Heard();

        int64_t actionFrame = -1, referenceEnd = -1;
        size_t soundsBeforeAction = 0;
        // Runs while the message is being delivered, which is how the test learns the frame of the
        // request and how many sounds had been played by then.
        watcher.onReaction = [&](Message message, const MessageParameters&) {
            if (message != Message::RequestPage) return;
            actionFrame = Frame();
            soundsBeforeAction = SoundIds().size();
        };
        // A press tween of its own started at the same moment: the button must act when it ends.
        TweenExtensions::TweenScale(reference, [&] { referenceEnd = Frame(); }, TweenMode::PingPong, 1);
        const int64_t pressFrame = Frame();
        EngineButton(button).Press();
        float smallest = 1.0f;
        StepUntil([&] {
            // StepUntil evaluates this before every step, so the scale is sampled once a frame and
            // the lowest point of the tween is caught.
            smallest = std::min(smallest, button->Owner()->LocalScale().x);
            return actionFrame >= 0;
        });
        // The hook refers to locals of this loop pass, so it has to go before they do.
        watcher.onReaction = nullptr;

        // Rules out a button that acts on the press itself or on the very next frame. It also
        // fails if the request never came, since actionFrame is then still -1.
        EXPECT_GT(actionFrame, pressFrame + 1);
        EXPECT_EQ(actionFrame, referenceEnd);
        // The tween shrinks the button to 0.95 and brings it back, so both the lowest and the
        // final scale are checked.
        EXPECT_FLOAT_EQ(smallest, 0.95f);
        EXPECT_EQ(button->Owner()->LocalScale(), glm::vec3(1.0f));
        // The click sound comes first, then the request.
        EXPECT_EQ(soundsBeforeAction, 1u);
        EXPECT_EQ(SoundIds(), std::vector<int>{12});
        const auto heard = Heard();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(PagesOf(heard[0].parameters), c.request);
    }
}

TEST_F(ButtonsTest, EachClickRunsItsOwnTweenAndActsOnce) {
    auto* button = MakeButton<UIButtonBase>("Sound");
    button->soundOnButtonClick = 4;
    EngineButton(button).Press();
    Step();
    // Pressed again one frame later, while the first tween is still running. Both clicks must
    // sound, and the scale must end at 1 rather than at the part-shrunk size the second tween
    // started from.
    EngineButton(button).Press();
    Step(30);
    EXPECT_EQ(SoundIds(), (std::vector<int>{4, 4}));
    EXPECT_EQ(button->Owner()->LocalScale(), glm::vec3(1.0f));

    // A silent button plays nothing.
    button->soundOnButtonClick = -1;
    EngineButton(button).Press();
    Step(30);
    // Still the two sounds from before, as the list was not cleared.
    EXPECT_EQ(SoundIds().size(), 2u);
}

TEST_F(ButtonsTest, TheInputKeyActsInTheFrameItGoesDownWithoutTheTween) {
    auto* button = MakeButton<UIButton>("Shop");
    button->key = "Submit";
    // Both hide options are off so that the button stays active; a hidden one could not show that
    // a held key is ignored.
    button->hideOnStart = false;
    button->hideOnClick = false;
    button->messageOnClick = Message::ToShop;
    // Gives the button a frame to start before the key goes down.
    Step();
    Heard();

    int64_t actionFrame = -1;
    watcher.onReaction = [&](Message message, const MessageParameters&) {
        if (message == Message::ToShop) actionFrame = Frame();
    };
    Pointer().Press("Submit");
    Step();
    watcher.onReaction = nullptr;
    // The frame number has not moved since the step, so the action fell inside that very step.
    EXPECT_EQ(actionFrame, Frame());
    EXPECT_EQ(SoundIds(), std::vector<int>{12});
    // No tween was started at all, in contrast to a press on the engine button.
    EXPECT_EQ(Tweens().TargetCount(), 0u);
    EXPECT_EQ(button->Owner()->LocalScale(), glm::vec3(1.0f));
    // Held down, it does not act again.
    Step(3);
    // One message over all four frames the key was down.
    EXPECT_EQ(Heard().size(), 1u);
}

TEST_F(ButtonsTest, CodeListenersOfTheClickGoAndTemplateBindingsStay) {
    SceneObject* panel = Build("templates/ButtonWithBinding.json");
    auto* counter = panel->GetComponentInChildren<ClickCounter>();
    auto* button = panel->GetComponentInChildren<UIButtonBase>();
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->button.Get(), nullptr);
    Engine::UI::Button& engineButton = EngineButton(button);
    int codeCalls = 0;
    engineButton.OnClick().AddListener([&] { ++codeCalls; });
    // Init again (as the button's own creation did): the code listener goes, its own is not doubled.
    button->Init();
    // The one listener counted is the button's own. The template's binding is not part of this
    // count, yet it still runs, as the counter shows below.
    EXPECT_EQ(engineButton.OnClick().ListenerCount(), 1u);
    engineButton.Press();
    Step(30);
    EXPECT_EQ(counter->calls, 1);
    EXPECT_EQ(codeCalls, 0);
    EXPECT_EQ(SoundIds(), std::vector<int>{12});
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(ButtonsTest, WithoutATweenServiceAClickStillActs) {
    // Removed at once, before the button is built, so the click finds no tween service.
    Tweens().Owner()->GetWorld()->DestroyImmediate(Tweens().Owner());
    auto* button = MakeButton<UIButtonBase>("Lonely");
    EngineButton(button).Press();
    // Checked without a step: with no tween to wait for, the click acts inside Press. The missing
    // service is still logged as an error.
    EXPECT_EQ(SoundIds(), std::vector<int>{12});
    EXPECT_GE(log.Count(LogLevel::Error), 1u);
}

TEST_F(ButtonsTest, BusButtonsShowAndHideOnTheirMessages) {
    Engine::DebugLines debugLines;
    auto* button = MakeButton<UIButton>("Offer");
    button->messagesToShow = {Message::ToShop, Message::Warning};
    button->messagesToHide = {Message::FromShop, Message::Warning};
    Step();
    EXPECT_FALSE(button->Owner()->ActiveSelf()); // hideOnStart
    struct Case {
        Message message;
        bool shown;
    };
    // The cases run in order, each starting from the visibility the last one left. SetPage is in
    // neither list, so it keeps the button shown the first time and hidden the last time.
    const Case cases[] = {{Message::ToShop, true},     {Message::SetPage, true}, {Message::FromShop, false},
                          {Message::ToShop, true},     {Message::Warning, false}, // in both lists: hidden
                          {Message::SetPage, false}};
    for (const Case& c : cases) {
        // The message goes out over the UI bus, and a hidden button must still receive it, or
        // ToShop could never bring it back.
        ExtensionsBase::Reaction(StaticType::UI, c.message, MessageParameters());
        EXPECT_EQ(button->Owner()->ActiveSelf(), c.shown) << ToString(c.message);
    }
    // What it sends reaches the UI service, with a log line.
    Heard();
    button->Event(Message::ItemShopClick, MessageParameters(3));
    EXPECT_EQ(Heard().size(), 1u);
    EXPECT_TRUE(log.Contains("Offer Event: ItemShopClick", LogLevel::Info));
    // The prefix is not the class name; the ad button's log line for an unknown action starts with
    // the same one.
    EXPECT_EQ(button->Description(), "[ButtonToBattle] Offer");
}

TEST_F(ButtonsTest, AClickMessageHidesTheButtonAndGoesToTheUIService) {
    Engine::DebugLines debugLines;
    auto* button = MakeButton<UIButton>("ToShop");
    // Only hiding at the start is turned off. Hiding on click keeps its default, and that is what
    // makes the button disappear below.
    button->hideOnStart = false;
    button->messageOnClick = Message::ToShop;
    Step();
    ASSERT_TRUE(button->Owner()->ActiveSelf());
    Heard();
    EngineButton(button).Press();
    Step(30);
    EXPECT_FALSE(button->Owner()->ActiveSelf());
    const auto heard = Heard();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].message, Message::ToShop);
    EXPECT_EQ(heard[0].parameters.Size(), 0u);
    EXPECT_TRUE(log.Contains("[UIButton] Click event to button ToShop", LogLevel::Info));

    // Without a click message nothing is sent.
    auto* quiet = MakeButton<UIButton>("Quiet");
    quiet->hideOnStart = false;
    Step();
    EngineButton(quiet).Press();
    Step(30);
    EXPECT_TRUE(Heard().empty());
    // Hiding does not depend on a message: the button goes even though it sent nothing.
    EXPECT_FALSE(quiet->Owner()->ActiveSelf());
}

TEST_F(ButtonsTest, OnlyHttpsLinksAreOpened) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {{"https://example.org/privacy", true},
                          {"HTTPS://example.org", true},
                          {"http://example.org", false},
                          {"javascript:alert(1)", false},
                          {"file:///etc/passwd", false},
                          {"https://", false},
                          {"https:///path", false},
                          {"https://exa mple.org", false},
                          {"https://example.org/\n--help", false},
                          {" https://example.org", false},
                          {"", false}};
    for (const Case& c : cases) EXPECT_EQ(LinkOpener::IsAllowed(c.url), c.allowed) << c.url;

    auto* button = MakeButton<UIButtonURL>("Privacy");
    button->url = "https://example.org/privacy";
    EngineButton(button).Press();
    EXPECT_TRUE(links.opened.empty()); // only when the tween ends
    Step(30);
    EXPECT_EQ(links.opened, std::vector<std::string>{"https://example.org/privacy"});

    // Changed on the existing button: the address is read at the click, not remembered from the
    // start.
    button->url = "http://example.org/privacy";
    EngineButton(button).Press();
    Step(30);
    EXPECT_EQ(links.opened.size(), 1u);
    EXPECT_TRUE(log.Contains("[UIButtonURL] Privacy: the link 'http://example.org/privacy' is not opened",
                             LogLevel::Error));
    // The refused link still made its click sound, so the check comes after the sound.
    EXPECT_EQ(SoundIds(), (std::vector<int>{12, 12}));
}

TEST_F(ButtonsTest, AnOnScreenInputButtonActsLikeAHeldHardwareButton) {
    auto* input = world.CreateObject("Input")->AddComponent<QorvTest::TestService>(StaticType::Input);
    QorvTest::BusWatcher keys("Keys");
    // The button reports to the Input service, so the watcher listens there and not on the UI
    // service.
    input->AddSubscriber(&keys);
    SceneObject* canvas = MakeCanvas();
    SceneObject* object = ImageBox(canvas, "Fire", Rect{100.0f, 100.0f, 100.0f, 100.0f});
    auto* button = object->AddComponent<UIButtonInput>();
    button->buttonKey = ButtonKey::Fire1;
    // The trigger was not added here; it comes with the input button, which needs it to feel the
    // pointer.
    ASSERT_NE(object->GetComponent<PointerTrigger>(), nullptr);
    Step();

    // Checks that each message is a Fire1 button event, returns the modes in order and empties the
    // list, so the second call sees the second touch only.
    auto modes = [&] {
        std::vector<ButtonMode> out;
        for (const auto& r : keys.received) {
            EXPECT_EQ(r.message, Message::Button);
            EXPECT_EQ(ExtensionMethods::Get<ButtonKey>(r.parameters, 0), ButtonKey::Fire1);
            out.push_back(ExtensionMethods::Get<ButtonMode>(r.parameters, 0));
        }
        keys.received.clear();
        return out;
    };
    Pointer().Down({150.0f, 150.0f});
    Step(3);
    Pointer().Up({150.0f, 150.0f});
    Step(2);
    // Down once, Press for each of the three frames held, then Up; the two frames after the
    // release add nothing.
    EXPECT_EQ(modes(), (std::vector<ButtonMode>{ButtonMode::Down, ButtonMode::Press, ButtonMode::Press,
                                                 ButtonMode::Press, ButtonMode::Up}));
    EXPECT_FALSE(button->Pressed());

    // Hidden while held (its page closed), it is released rather than held for good.
    Pointer().Down({150.0f, 150.0f});
    Step();
    // The pointer is not lifted in this half, so the Up that follows can only come from hiding the
    // object.
    object->SetActive(false);
    Step(2);
    EXPECT_EQ(modes(), (std::vector<ButtonMode>{ButtonMode::Down, ButtonMode::Press, ButtonMode::Up}));
    EXPECT_FALSE(button->Pressed());
}

TEST_F(ButtonsTest, AnAdButtonPaysTheActionAndGivesTheRewardWhenThePriceSucceeds) {
    DataResources resources;
    Profile().collections[ReferenceType::Resources] = &resources;
    DataResource* gold = QorvPriceTest::AddRecord<DataResource>(resources, "resources.gold");
    ReferenceActions actions;
    auto action = std::make_shared<ReferenceAction>();
    action->SetId("actions.free");
    auto price = std::make_shared<LaterPrice>();
    action->SetPrice(price);
    action->Reward()->SetResourceType(ReferenceType::Resources);
    action->Reward()->SetResourceId("resources.gold");
    action->Reward()->SetAmount(5.0);
    actions.SetList({action});
    Container().collections[ReferenceType::Actions] = &actions;

    auto makeButton = [&](const std::string& actionId) {
        auto* button = MakeButton<UIButtonADS>("Free");
        button->actionId = actionId;
        Step();
        return button;
    };
    auto click = [&](UIButtonADS* button) {
        // Shown again first, so that a button hidden by an earlier click can be pressed once more.
        button->Owner()->SetActive(true);
        EngineButton(button).Press();
        Step(30);
    };

    UIButtonADS* button = makeButton("actions.free");
    // An ad button does not hide when it starts.
    EXPECT_TRUE(button->Owner()->ActiveSelf());
    // The button has found the designer action from its id alone.
    EXPECT_EQ(button->ReferenceAction(), action.get());
    click(button);
    // This line is logged at Error level for an accepted payment too, so an error in the log does
    // not by itself mean a failed one.
    EXPECT_TRUE(log.Contains("Pay ADS: actions.free", LogLevel::Error));
    EXPECT_EQ(gold->Value(), 0.0); // nothing before the price answers
    // The answer comes on a later frame, after the button is gone: the reward is still paid.
    world.DestroyImmediate(button->Owner());
    // The gold goes from 0 to 5, the reward amount. The callback must therefore not rely on the
    // button, which no longer exists.
    price->Answer(true);
    EXPECT_EQ(gold->Value(), 5.0);

    button = makeButton("actions.free");
    click(button);
    // The payment was accepted but the answer is no, so the gold stays at 5.
    price->Answer(false);
    EXPECT_EQ(gold->Value(), 5.0);

    log.Clear();
    // Now the price turns the payment down at once, and no answer follows.
    price->accept = false;
    click(button);
    EXPECT_TRUE(log.Contains("Pay ADS Error: actions.free", LogLevel::Error));
    // One call for each of the three clicks, the refused one included.
    EXPECT_EQ(price->pays, 3);

    // Without the action record the click only logs.
    UIButtonADS* lost = makeButton("actions.none");
    log.Clear();
    click(lost);
    EXPECT_TRUE(log.Contains("[ButtonToBattle] Free: the action 'actions.none' is not a designer action",
                             LogLevel::Error));
    // Still three: a click without an action never gets as far as a price.
    EXPECT_EQ(price->pays, 3);
}

} // namespace QorvUiTest

namespace QorvUiTest {

using ButtonsWithRouterTest = RouterTest;

TEST_F(ButtonsWithRouterTest, AShopButtonHidesItselfThenTheRouterSendsToShopAndTheShopPage) {
    using namespace Qorv;
    Engine::UI::RegisterSelectableComponents();
    Tweens();
    Qorv::UI::UIMain& ui = MakeRouter(Qorv::UI::UIInstantiateMode::PageChanging);
    SceneObject* object = CreateUIObject(world, "ToShop", ui.Owner());
    object->AddComponent<Engine::UI::Image>();
    auto* engineButton = object->AddComponent<Engine::UI::Button>();
    auto* button = object->AddComponent<UI::UIButton>();
    button->hideOnStart = false;
    button->messageOnClick = Message::ToShop;
    Step();
    // Drops what building the router and the first frame sent, leaving only the messages of the
    // click.
    watcher.received.clear();
    bool hiddenWhenRouted = false;
    // The message list cannot show whether the button was hidden before or after sending, so its
    // state is noted at the moment ToShop arrives.
    watcher.onReaction = [&](Message message, const MessageParameters&) {
        if (message == Message::ToShop) hiddenWhenRouted = !object->ActiveSelf();
    };
    engineButton->Press();
    Step(30);
    watcher.onReaction = nullptr;
    std::vector<Message> heard = watcher.Messages();
    // Translation messages are left out of the comparison, which is about the route alone.
    std::erase(heard, Message::TranslateAll);
    // ToShop comes from the button, SetPage is the router's response to it.
    EXPECT_EQ(heard, (std::vector<Message>{Message::ToShop, Message::SetPage}));
    EXPECT_EQ(SetPages(), std::vector<Page>{Page::Shop});
    EXPECT_TRUE(hiddenWhenRouted);
    EXPECT_EQ(ui.CurrentPage(), Page::Shop);
}

} // namespace QorvUiTest
