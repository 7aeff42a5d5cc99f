/*
 * Checks how a UI event runs its two kinds of receivers: persistent calls, which name a target
 * object, a method and perhaps an argument, and listeners added in code. RegisterJournal() makes
 * the methods of CallJournal callable by name, and that component records what it receives. An
 * event runs its persistent calls first, then the listeners in order. A receiver that fails is
 * logged and the next one still runs, but one that destroys the event's own button ends the run.
 */
#include "engine/SceneLoader.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/PersistentMethods.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIEvent.h"
#include "tests/engine/ui/ControlsFixture.h"

#include <sstream>
#include <stdexcept>
#include "tests/support/SourceDir.h"

namespace UiTest {

namespace {

using Engine::ComponentRegistry;
using Engine::LogLevel;
using Engine::Value;
using Engine::ValueList;

// Writes down what its bound methods received.
class CallJournal : public Engine::Behaviour {
public:
    std::vector<std::string> calls;
    void Note(const std::string& text) { calls.push_back("Note " + text); }
    void Flag(bool on) { calls.push_back(on ? "Flag true" : "Flag false"); }
    void Poke() { calls.push_back("Poke"); }
    void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
    // A stream prints 2.5 as it is, where std::to_string would give 2.500000 and miss the expected
    // text.
    void Amount(float x) {
        std::ostringstream s;
        s << "Amount " << x;
        calls.push_back(s.str());
    }
    void Point(glm::vec2 p) {
        std::ostringstream s;
        s << "Point " << p.x << "," << p.y;
        calls.push_back(s.str());
    }
    void Fail() { throw std::runtime_error("broken"); }
    // Destroys the object that holds this very component, so nothing after the call may touch its
    // members.
    void Vanish() { Owner()->GetWorld()->DestroyImmediate(Owner()); }
};

// The first line lets a scene file create the component by its type name, the others let a
// persistent call find a method by name. This runs again for each test of the fixture, so
// registering the same names twice must be allowed.
void RegisterJournal() {
    ComponentRegistry::Register<CallJournal>("CallJournal");
    PersistentMethods::Register<CallJournal>("Note", &CallJournal::Note);
    PersistentMethods::Register<CallJournal>("Flag", &CallJournal::Flag);
    PersistentMethods::Register<CallJournal>("Poke", &CallJournal::Poke);
    PersistentMethods::Register<CallJournal>("Count", &CallJournal::Count);
    PersistentMethods::Register<CallJournal>("Amount", &CallJournal::Amount);
    PersistentMethods::Register<CallJournal>("Point", &CallJournal::Point);
    PersistentMethods::Register<CallJournal>("Fail", &CallJournal::Fail);
    PersistentMethods::Register<CallJournal>("Vanish", &CallJournal::Vanish);
}

// Without an argument the call passes on the event's own value, and without a component name the
// method is looked for on the target's components. A null target is accepted here and reported
// only when the event is invoked.
PersistentCall Bind(SceneObject* target, std::string method, Value argument = Value(), std::string component = {}) {
    PersistentCall call;
    call.target.Reset(target);
    call.method = std::move(method);
    call.argument = std::move(argument);
    call.component = std::move(component);
    return call;
}

} // namespace

class ClickListeners : public ControlsFixture {
protected:
    ClickListeners() { RegisterJournal(); }
};

TEST_F(ClickListeners, RemovingCodeListenersKeepsTheBindingsOfTheTemplate) {
    Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "tests/engine/ui/assets");
    SceneObject* panel = Engine::SceneLoader::Instantiate(world, "templates/BoundControls.json", canvas);
    ASSERT_NE(panel, nullptr);
    // Turns each logged message into a test failure with its text, so a template that loads with
    // complaints cannot pass.
    for (const auto& e : log.Entries()) ADD_FAILURE() << e.text;
    auto* button = panel->FindChild("Button")->GetComponent<Button>();
    auto* toggle = panel->FindChild("Toggle")->GetComponent<Toggle>();
    auto* receiver = panel->FindChild("Receiver")->GetComponent<CallJournal>();
    ASSERT_TRUE(button && toggle && receiver);
    ASSERT_EQ(button->OnClick().PersistentCalls().size(), 1u);

    // Bindings of the file run first, then code listeners in the order they were added.
    button->OnClick().AddListener([&] { journal.push_back("code 1 after " + std::to_string(receiver->calls.size())); });
    const Engine::CallbackToken second = button->OnClick().AddListener([&] { journal.push_back("code 2"); });
    Step();
    Click({150, 120});
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Note template"}));
    EXPECT_EQ(journal, (std::vector<std::string>{"code 1 after 1", "code 2"}));

    // A token works once: the second removal finds nothing and returns false.
    EXPECT_TRUE(button->OnClick().RemoveListener(second));
    EXPECT_FALSE(button->OnClick().RemoveListener(second));
    Click({150, 120});
    EXPECT_EQ(journal.back(), "code 1 after 2");

    button->OnClick().RemoveAllListeners();
    journal.clear();
    Click({150, 120});
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(button->OnClick().ListenerCount(), 0u);
    // Three clicks gave three calls, so the binding outlived RemoveAllListeners(), and
    // ListenerCount() does not include it.
    EXPECT_EQ(receiver->calls.size(), 3u);

    // A toggle's change event gives its bool to a method that takes one, and nothing to one that
    // takes nothing.
    receiver->calls.clear();
    Click({120, 320});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Flag true", "Poke"}));
}

TEST_F(ClickListeners, PersistentCallsPassTheEventValueOrTheirOwnArgument) {
    SceneObject* target = world.CreateObject("Receiver");
    auto* receiver = target->AddComponent<CallJournal>();
    struct Case {
        const char* what;
        PersistentCall call;
        // Which event invokes it: none, a bool (true) or a float (0.5).
        int event;
        // A case fills in either the call that must be recorded or a part of the error that must
        // be logged, and leaves the other empty.
        std::string called;
        std::string error;
    };
    // A fixed argument wins over the event's value: Flag bound with false records false although
    // the event sends true. Numbers convert one way only: 3 is taken for a float, but 2.5 is
    // refused for an int and the method is not called.
    const std::vector<Case> cases = {
        {"the event's bool", Bind(target, "Flag"), 1, "Flag true", ""},
        {"nothing to a method that takes nothing", Bind(target, "Poke"), 2, "Poke", ""},
        {"a fixed text", Bind(target, "Note", Value("x")), 0, "Note x", ""},
        {"a fixed whole number", Bind(target, "Count", Value(int64_t{7})), 0, "Count 7", ""},
        {"a fixed fraction", Bind(target, "Amount", Value(2.5)), 0, "Amount 2.5", ""},
        {"a fixed 2-vector", Bind(target, "Point", Value(ValueList{Value(1.0), Value(-2.0)})), 0, "Point 1,-2", ""},
        {"a fixed bool before the event's", Bind(target, "Flag", Value(false)), 1, "Flag false", ""},
        {"the component named", Bind(target, "Poke", Value(), "CallJournal"), 0, "Poke", ""},
        // JSON has one kind of number: a whole number in a file is a float wherever one is taken.
        {"a whole number for a float", Bind(target, "Amount", Value(int64_t{3})), 0, "Amount 3", ""},
        {"a fraction for a whole number", Bind(target, "Count", Value(2.5)), 0, "",
         "has an argument the method does not take"},
        {"an event value of another type", Bind(target, "Amount"), 1, "", "the method does not take what the call gives"},
        {"a method that takes a value, from an event without one", Bind(target, "Flag"), 0, "",
         "the method does not take what the call gives"},
        {"an unknown method", Bind(target, "Jump"), 0, "", "has no component with that method"},
        {"another component's name", Bind(target, "Poke", Value(), "Image"), 0, "", "has no component with that method"},
        {"no target", Bind(nullptr, "Poke"), 0, "", "names no target object"},
        {"a method that throws", Bind(target, "Fail"), 0, "", "threw: broken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        receiver->calls.clear();
        log.Clear();
        UIEvent<> plain;
        UIEvent<bool> flag;
        UIEvent<float> amount;
        // The value type is part of the event's type, so the call goes into all three events and
        // c.event picks the one to invoke.
        plain.PersistentCalls().push_back(c.call);
        flag.PersistentCalls().push_back(c.call);
        amount.PersistentCalls().push_back(c.call);
        if (c.event == 0) plain.Invoke();
        else if (c.event == 1) flag.Invoke(true);
        else amount.Invoke(0.5f);
        EXPECT_EQ(receiver->calls, c.called.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.called});
        if (c.error.empty()) EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        else EXPECT_TRUE(log.Contains(c.error, LogLevel::Error)) << (log.Entries().empty() ? "" : log.Entries()[0].text);
    }
}

TEST_F(ClickListeners, ADestroyedTargetIsSkippedAndTheRestStillRun) {
    SceneObject* gone = world.CreateObject("Gone");
    gone->AddComponent<CallJournal>();
    SceneObject* kept = world.CreateObject("Kept");
    auto* receiver = kept->AddComponent<CallJournal>();
    Button* button = Control<Button>(canvas, "Button", Rect(0, 0, 100, 100));
    // The order is the point here: each receiver that fails stands before one that must still run.
    // The first target is destroyed before the press, and its call is skipped without the error
    // that a call with no target gets.
    button->OnClick().PersistentCalls().push_back(Bind(gone, "Poke"));
    button->OnClick().PersistentCalls().push_back(Bind(kept, "Fail"));
    button->OnClick().PersistentCalls().push_back(Bind(kept, "Poke"));
    button->OnClick().AddListener([] { throw std::runtime_error("listener broke"); });
    button->OnClick().AddListener([&] { journal.push_back("last listener"); });
    world.DestroyImmediate(gone);
    Step();
    button->Press();
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Poke"}));
    EXPECT_EQ(journal, (std::vector<std::string>{"last listener"}));
    EXPECT_FALSE(log.Contains("names no target"));
    EXPECT_TRUE(log.Contains("threw: broken", LogLevel::Error));
    EXPECT_TRUE(log.Contains("listener broke", LogLevel::Error));
}

TEST_F(ClickListeners, AReceiverThatDestroysTheButtonEndsThePress) {
    // Pressed by code outside the frame, the button's memory goes at once with its object.
    Button* button = Control<Button>(canvas, "Button", Rect(0, 0, 100, 100));
    // Held apart from the button, so the listener can destroy the object without reading the
    // button. The event must then stop before the second listener, since its own storage went with
    // the button.
    SceneObject* object = button->Owner();
    button->OnClick().AddListener([&] {
        journal.push_back("first");
        world.DestroyImmediate(object);
    });
    button->OnClick().AddListener([&] { journal.push_back("second"); });
    Step();
    button->Press();
    EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
    EXPECT_EQ(world.FindByName("Button"), nullptr);

    // The same from a binding of the template.
    button = Control<Button>(canvas, "Button", Rect(0, 0, 100, 100));
    button->Owner()->AddComponent<CallJournal>();
    // Vanish destroys the object that holds both the receiver and the button, so neither Poke nor
    // the listener may follow.
    button->OnClick().PersistentCalls().push_back(Bind(button->Owner(), "Vanish"));
    button->OnClick().PersistentCalls().push_back(Bind(button->Owner(), "Poke"));
    button->OnClick().AddListener([&] { journal.push_back("listener"); });
    Step();
    button->Press();
    // The one entry is still the "first" of the earlier press, which shows that the new listener
    // did not run.
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_EQ(world.FindByName("Button"), nullptr);
    Step();
}

} // namespace UiTest
