/*
 * Checks who hears a broadcast, in which order, and what happens when the subscriber list changes
 * while a message is under way. Watchers record what they receive, and their onReaction hook lets
 * a test add, remove, throw or broadcast again from inside a reaction. Two kinds of sender behave
 * differently: the TestService bus follows a snapshot of its subscribers, while a StaticPattern
 * sender walks its live list by index. The later tests reach services through their StaticType
 * key, where an absent or placeholder service is passed over.
 */
#include "tests/core/CoreFixture.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/ISender.h"
#include "core/types/Page.h"
#include "core/registry/StaticPattern.h"

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Qorv;
using QorvTest::BusWatcher;
using QorvTest::CoreFixture;
using QorvTest::TestService;

namespace {

/// A subscriber that is not an engine object.
struct PlainSubscriber : ISubscriber {
    std::string Description() const override { return "plain"; }
    void SetDescription(const std::string&) override {}
    // Keeps the kind of message and drops the parameters, which is enough to count and order
    // deliveries.
    void Reaction(Message message, const MessageParameters&) override { messages.push_back(message); }
    std::vector<Message> messages;
};

// A sender with no scene object behind it; the tests hold it on the stack or in a unique_ptr and
// call it directly.
class PatternService : public StaticPattern {
public:
    // Inside the class the name StaticType means this method, so the enum has to be written with
    // its namespace.
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Console; }
};

/// A component that listens, for AddSubscriberFromChildren.
class ListeningPart : public Engine::Behaviour, public ISubscriber {
public:
    // Being a Behaviour lets it sit on a scene object and be found by type; being an ISubscriber
    // lets the bus accept it once found.
    std::string Description() const override { return "part"; }
    void SetDescription(const std::string&) override {}
    void Reaction(Message message, const MessageParameters&) override { messages.push_back(message); }
    std::vector<Message> messages;
};

} // namespace

class MessageBusTest : public CoreFixture {
protected:
    void SetUp() override { bus = Create<TestService>("Bus", StaticType::Sounds); }
    TestService* bus = nullptr;
};

TEST_F(MessageBusTest, SubscribersHearInOrderWithTheSameParameters) {
    BusWatcher a("a"), b("b"), c("c");
    std::vector<std::string> order;
    for (BusWatcher* w : {&a, &b, &c}) {
        // w is captured by value, as the loop variable changes with each pass and is gone when the
        // hook runs; order is shared by reference.
        w->onReaction = [&order, w](Message, const MessageParameters&) { order.push_back(w->Name()); };
        bus->AddSubscriber(w);
    }
    bus->Event(Message::SetPage, {Page::Main, 3});
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    for (BusWatcher* w : {&a, &b, &c}) {
        ASSERT_EQ(w->received.size(), 1u);
        EXPECT_EQ(ExtensionMethods::Get<Page>(w->received[0].parameters, 0), Page::Main);
        // The index counts among parameters of the asked type: 3 is second in the message but the
        // first int, hence 0.
        EXPECT_EQ(ExtensionMethods::Get<int>(w->received[0].parameters, 0), 3);
    }
    EXPECT_EQ(bus->Subscribers(), (std::vector<ISubscriber*>{&a, &b, &c}));
}

TEST_F(MessageBusTest, DuplicatesNullAndRemoval) {
    BusWatcher a;
    bus->AddSubscriber(&a);
    // The second subscription is ignored; otherwise the watcher would hear a message twice and one
    // removal would not be enough.
    bus->AddSubscriber(&a);
    EXPECT_EQ(bus->Subscribers().size(), 1u);

    // Clears whatever setting up the fixture logged, so that entry 0 is the line for the null
    // subscriber. That line ends with the bus's own description.
    log.Clear();
    bus->AddSubscriber(nullptr);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, Engine::LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].text, "Subscriber is null! [Sounds] Bus");
    EXPECT_EQ(bus->Subscribers().size(), 1u);

    bus->RemoveSubscriber(&a);
    bus->RemoveSubscriber(&a); // absent: nothing happens
    bus->Event(Message::TranslateAll, {});
    EXPECT_TRUE(a.received.empty());
}

TEST_F(MessageBusTest, SubscriberThatIsNotAnEngineObjectWorks) {
    PlainSubscriber plain;
    bus->AddSubscriber(&plain);
    bus->Event(Message::Rate, {5});
    EXPECT_EQ(plain.messages, (std::vector<Message>{Message::Rate}));
    bus->RemoveSubscriber(&plain);
    // Sent after the removal, so the count must stay at 1.
    bus->Event(Message::Rate, {5});
    EXPECT_EQ(plain.messages.size(), 1u);
}

TEST_F(MessageBusTest, DestroyedSubscriberIsNeverCalled) {
    // Held by pointer so that it can die before the broadcast while its place in the list is
    // taken.
    auto doomed = std::make_unique<BusWatcher>("doomed");
    BusWatcher after("after");
    bus->AddSubscriber(doomed.get());
    bus->AddSubscriber(&after);
    // Destroyed without a RemoveSubscriber call in the test. The bus must neither call it nor keep
    // it in the list, and the one behind it must still be reached.
    doomed.reset();
    bus->Event(Message::TranslateAll, {});
    EXPECT_EQ(after.received.size(), 1u);
    EXPECT_EQ(bus->Subscribers(), (std::vector<ISubscriber*>{&after}));
}

// What the middle subscriber of three (a, b, c) does while it hears the first message, and who
// hears that message and the next one. The broadcast reaches everyone subscribed when it began
// who is still subscribed when their turn comes; newcomers wait for the next message.
struct ChangeCase {
    const char* name;
    // Runs inside b's reaction. It gets a, c and late, but not b, so a change to b itself has to
    // find it through the sender.
    std::function<void(ISender&, BusWatcher& a, BusWatcher& c, BusWatcher& late)> change;
    std::vector<std::string> first;
    std::vector<std::string> second;
};

// gtest finds this by argument lookup and prints the case's name instead of the raw bytes of the
// struct.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

// MessageBusTest is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class BroadcastChanges : public MessageBusTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(BroadcastChanges, SnapshotWalk) {
    const ChangeCase& param = GetParam();
    BusWatcher a("a"), b("b"), c("c"), late("late");
    std::vector<std::string> heard;
    // Lets the change happen in the first broadcast alone; the second then shows the list it left
    // behind.
    bool changed = false;
    for (BusWatcher* w : {&a, &b, &c, &late})
        w->onReaction = [&heard, w](Message, const MessageParameters&) { heard.push_back(w->Name()); };
    // Replaces the hook the loop gave to b. It notes b before making the change, so b counts as
    // having heard the message even when it removes itself.
    b.onReaction = [&](Message, const MessageParameters&) {
        heard.push_back("b");
        if (!changed) {
            changed = true;
            param.change(*bus, a, c, late);
        }
    };
    bus->AddSubscriber(&a);
    bus->AddSubscriber(&b);
    bus->AddSubscriber(&c);

    EXPECT_NO_THROW(bus->Event(Message::TranslateAll, {}));
    EXPECT_EQ(heard, param.first) << param.name;
    // Emptied between the broadcasts, so the second list is compared on its own.
    heard.clear();
    bus->Event(Message::TranslateAll, {});
    EXPECT_EQ(heard, param.second) << param.name;
}

// In each case b acts after a has had its turn and before c has. A change to a can therefore show
// only in the second list, while removing c already shows in the first.
INSTANTIATE_TEST_SUITE_P(
    MessageBus, BroadcastChanges,
    ::testing::Values(
        ChangeCase{"adds a newcomer", [](ISender& s, BusWatcher&, BusWatcher&, BusWatcher& late) { s.AddSubscriber(&late); },
                   {"a", "b", "c"}, {"a", "b", "c", "late"}},
        ChangeCase{"removes itself",
                   [](ISender& s, BusWatcher&, BusWatcher&, BusWatcher&) {
                       // The subscribers were added as a, b, c, so index 1 is b, the one now
                       // reacting.
                       s.RemoveSubscriber(s.Subscribers()[1]);
                   },
                   {"a", "b", "c"}, {"a", "c"}},
        ChangeCase{"removes the one before", [](ISender& s, BusWatcher& a, BusWatcher&, BusWatcher&) { s.RemoveSubscriber(&a); },
                   {"a", "b", "c"}, {"b", "c"}},
        ChangeCase{"removes the one after", [](ISender& s, BusWatcher&, BusWatcher& c, BusWatcher&) { s.RemoveSubscriber(&c); },
                   {"a", "b"}, {"a", "b"}},
        // Back in the list at its turn: it hears this message, and stands last from now on.
        ChangeCase{"removes and re-adds the one after",
                   [](ISender& s, BusWatcher&, BusWatcher& c, BusWatcher&) {
                       s.RemoveSubscriber(&c);
                       s.AddSubscriber(&c);
                   },
                   {"a", "b", "c"}, {"a", "b", "c"}},
        ChangeCase{"removes and re-adds the one before",
                   [](ISender& s, BusWatcher& a, BusWatcher&, BusWatcher&) {
                       // a has had its turn, so coming back does not bring it the same message
                       // again; it has only lost its place, and the next order is b, c, a.
                       s.RemoveSubscriber(&a);
                       s.AddSubscriber(&a);
                   },
                   {"a", "b", "c"}, {"b", "c", "a"}},
        ChangeCase{"re-adds the one after and removes it again",
                   [](ISender& s, BusWatcher&, BusWatcher& c, BusWatcher&) {
                       // What counts is whether c is in the list when its turn comes: the add in
                       // between is undone, so c misses this message too.
                       s.RemoveSubscriber(&c);
                       s.AddSubscriber(&c);
                       s.RemoveSubscriber(&c);
                   },
                   {"a", "b"}, {"a", "b"}},
        ChangeCase{"re-adds one already there", [](ISender& s, BusWatcher& a, BusWatcher&, BusWatcher&) { s.AddSubscriber(&a); },
                   {"a", "b", "c"}, {"a", "b", "c"}}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) {
        // gtest allows letters, digits and underscores in test names, so "re-adds one already
        // there" becomes "re_adds_one_already_there". Names must also stay unique after the
        // replacement.
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ' || ch == '-') ch = '_';
        return name;
    });

TEST_F(MessageBusTest, ReentrantBroadcastIsDeliveredDepthFirst) {
    BusWatcher a("a"), b("b");
    std::vector<std::string> heard;
    a.onReaction = [&](Message m, const MessageParameters&) {
        heard.push_back("a:" + ToString(m));
        // a hears WindowOpened as well; without the test for SetPage it would broadcast again
        // without end.
        if (m == Message::SetPage) bus->Event(Message::WindowOpened, {});
    };
    b.onReaction = [&](Message m, const MessageParameters&) { heard.push_back("b:" + ToString(m)); };
    bus->AddSubscriber(&a);
    bus->AddSubscriber(&b);
    bus->Event(Message::SetPage, {Page::Main});
    // The inner broadcast runs to its end inside a's reaction, so b hears WindowOpened before the
    // SetPage that caused it.
    EXPECT_EQ(heard, (std::vector<std::string>{"a:SetPage", "a:WindowOpened", "b:WindowOpened", "b:SetPage"}));
}

TEST_F(MessageBusTest, NewcomerOfAnInnerBroadcastHearsOnlyLaterMessages) {
    BusWatcher a("a"), late("late");
    bool once = false;
    a.onReaction = [&](Message m, const MessageParameters&) {
        // The WindowOpened sent below comes back to a, and this return keeps it from starting a
        // further broadcast.
        if (m != Message::SetPage || once) return;
        once = true;
        bus->AddSubscriber(&late);
        bus->Event(Message::WindowOpened, {});
    };
    bus->AddSubscriber(&a);
    bus->Event(Message::SetPage, {});
    // The inner broadcast began after the subscription: it reaches the newcomer; the outer does not.
    EXPECT_EQ(late.Messages(), (std::vector<Message>{Message::WindowOpened}));
}

TEST_F(MessageBusTest, OneReAddedBeforeAnInnerBroadcastHearsEachMessageOnce) {
    BusWatcher a("a"), c("c");
    bool once = false;
    a.onReaction = [&](Message m, const MessageParameters&) {
        if (m != Message::SetPage || once) return;
        once = true;
        // c loses its place and gets a new one before its turn in the outer walk, so that walk and
        // the inner one both have to deal with the re-added entry.
        bus->RemoveSubscriber(&c);
        bus->AddSubscriber(&c);
        bus->Event(Message::WindowOpened, {});
    };
    bus->AddSubscriber(&a);
    bus->AddSubscriber(&c);
    bus->Event(Message::SetPage, {});
    // The inner message arrives first, then SetPage at c's own turn. A walk that counted both the
    // old and the new place would add a third entry.
    EXPECT_EQ(c.Messages(), (std::vector<Message>{Message::WindowOpened, Message::SetPage}));
    EXPECT_EQ(bus->Subscribers(), (std::vector<ISubscriber*>{&a, &c}));
}

TEST_F(MessageBusTest, FailingSubscriberIsLoggedAndTheBroadcastGoesOn) {
    BusWatcher a("a"), b("b");
    // The exception must stay inside Event: b is still served, and the exception's text ends up in
    // an Error line.
    a.onReaction = [](Message, const MessageParameters&) { throw std::runtime_error("broken"); };
    bus->AddSubscriber(&a);
    bus->AddSubscriber(&b);
    log.Clear();
    EXPECT_NO_THROW(bus->Event(Message::TranslateAll, {}));
    EXPECT_EQ(b.received.size(), 1u);
    EXPECT_TRUE(log.Contains("broken", Engine::LogLevel::Error));
}

TEST_F(MessageBusTest, StaticPatternIndexWalk) {
    PatternService sender;
    BusWatcher a("a"), b("b"), c("c"), late("late");
    std::vector<std::string> heard;
    for (BusWatcher* w : {&a, &b, &c, &late})
        w->onReaction = [&heard, w](Message, const MessageParameters&) { heard.push_back(w->Name()); };
    sender.AddSubscriber(&a);
    sender.AddSubscriber(&b);
    sender.AddSubscriber(&c);

    // A subscriber appended during the broadcast hears the same message.
    a.onReaction = [&](Message, const MessageParameters&) {
        heard.push_back("a");
        // late becomes index 3 while the walk is at index 0, and the walk goes on to the list's
        // present end. A snapshot sender would have kept it waiting for the next message.
        sender.AddSubscriber(&late);
    };
    sender.Event(Message::TranslateAll, {});
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "c", "late"}));

    // One that removes itself makes the next one slip into its place and miss the message.
    heard.clear();
    a.onReaction = [&](Message, const MessageParameters&) { heard.push_back("a"); };
    b.onReaction = [&](Message, const MessageParameters&) {
        heard.push_back("b");
        // The list is a, b, c, late. When b at index 1 goes, c moves to index 1 and the walk
        // continues at index 2, which is now late; so c is skipped.
        sender.RemoveSubscriber(&b);
    };
    sender.Event(Message::TranslateAll, {});
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "late"}));

    log.Clear();
    sender.AddSubscriber(nullptr);
    EXPECT_TRUE(log.Contains("Subscriber is null! [StaticPattern] ", Engine::LogLevel::Error));
}

TEST_F(MessageBusTest, BroadcastStopsWhenASubscriberDestroysTheSender) {
    auto sender = std::make_unique<PatternService>();
    BusWatcher a("a"), b("b");
    // Frees the sender while its own Event is still running, so after this reaction the walk must
    // not touch the sender's members again.
    a.onReaction = [&](Message, const MessageParameters&) { sender.reset(); };
    sender->AddSubscriber(&a);
    sender->AddSubscriber(&b);
    // Used only to start the broadcast; sender is null once a has reacted, and raw dangles from
    // then on.
    PatternService* raw = sender.get();
    raw->Event(Message::TranslateAll, {});
    EXPECT_EQ(sender, nullptr);
    // b was subscribed and still lives, so its silence shows that the walk ended and not that b
    // was gone.
    EXPECT_TRUE(b.received.empty());
}

TEST_F(MessageBusTest, ExtensionsBaseReachesServicesByKey) {
    BusWatcher watcher;
    ExtensionsBase::AddSubscriber(StaticType::Sounds, &watcher);
    // Confirms that the key led to the fixture's bus, which SetUp created under Sounds.
    EXPECT_EQ(bus->Subscribers().size(), 1u);

    // Reaction goes to the service itself, Event to its subscribers.
    ExtensionsBase::Reaction(StaticType::Sounds, Message::Rate, {4});
    ASSERT_EQ(bus->received.size(), 1u);
    EXPECT_EQ(ExtensionMethods::Get<int>(bus->received[0].parameters, 0), 4);
    EXPECT_TRUE(watcher.received.empty());
    ExtensionsBase::Event(StaticType::Sounds, Message::Zoom, {});
    EXPECT_EQ(watcher.Messages(), (std::vector<Message>{Message::Zoom}));

    ExtensionsBase::RemoveSubscriber(StaticType::Sounds, &watcher);
    EXPECT_TRUE(bus->Subscribers().empty());

    // Absent keys: nothing happens, nothing is logged.
    log.Clear();
    ExtensionsBase::AddSubscriber(StaticType::Server, &watcher);
    ExtensionsBase::RemoveSubscriber(StaticType::Server, &watcher);
    ExtensionsBase::Reaction(StaticType::Server, Message::Rate, {});
    ExtensionsBase::Event(StaticType::Server, Message::Rate, {});
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(MessageBusTest, EmptyPlaceholderReceivesNothingByKey) {
    // The last argument makes this the empty placeholder. Its key is in use, yet calls by key
    // treat it like an absent service: no subscriber is stored and no reaction arrives.
    auto* placeholder = Create<TestService>("Placeholder", StaticType::Music, true);
    BusWatcher watcher;
    ExtensionsBase::AddSubscriber(StaticType::Music, &watcher);
    ExtensionsBase::Reaction(StaticType::Music, Message::SetMusic, {true});
    EXPECT_TRUE(placeholder->received.empty());
    EXPECT_TRUE(placeholder->Subscribers().empty());
}

TEST_F(MessageBusTest, AddSubscriberFromChildren) {
    Engine::SceneObject* root = world.CreateObject("Root");
    auto* host = root->AddComponent<TestService>(StaticType::Hideouts);
    // The part sits one level below the host's object, so finding it takes a search through the
    // children.
    Engine::SceneObject* child = world.CreateObject("Child", root);
    auto* part = child->AddComponent<ListeningPart>();

    // The first argument is where the search begins, the second is the sender that gets what was
    // found.
    ExtensionMethods::AddSubscriberFromChildren<ListeningPart>(host, bus);
    bus->Event(Message::TranslateAll, {});
    EXPECT_EQ(part->messages, (std::vector<Message>{Message::TranslateAll}));

    // None to find: nothing happens.
    Engine::SceneObject* lonely = world.CreateObject("Lonely");
    auto* other = lonely->AddComponent<TestService>(StaticType::Ways);
    ExtensionMethods::AddSubscriberFromChildren<ListeningPart>(other, bus);
    // Still the one part from before: the fruitless search added nothing, not even a null.
    EXPECT_EQ(bus->Subscribers().size(), 1u);
}
