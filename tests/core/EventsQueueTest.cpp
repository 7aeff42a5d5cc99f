/*
 * Drives the events queue through a frame-stepped world and checks which pages reach a recording
 * UI service, in what order and after how many frames. Requests enter at the tail; an immediate
 * add or a SendFromQueue call schedules one delivery, and a later Step hands the head entry to its
 * receiver. Tests therefore compare two views, the pages already delivered and those still
 * waiting. Holding, removal, reactions that change the queue and log output are checked on top of
 * that cycle.
 */
#include "tests/core/CoreFixture.h"

#include "core/bus/EventsQueue.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/Page.h"
#include "engine/DebugLines.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

#include <vector>

using namespace Qorv;
using ExtensionMethods::Get;
using QorvTest::BusWatcher;
using QorvTest::CoreFixture;
using QorvTest::TestService;

class EventsQueueTest : public CoreFixture {
protected:
    void SetUp() override {
        ui = Create<TestService>("UI", StaticType::UI);
        queue = Create<EventsQueue>("Queue");
        // Creating the services may log, and LogLines expects an empty log at its start.
        log.Clear();
    }

    /// The pages that reached the UI service, in order.
    std::vector<Page> Delivered() const {
        std::vector<Page> out;
        for (const auto& r : ui->received) out.push_back(Get<Page>(r.parameters, 0));
        return out;
    }

    /// The first pages of the waiting entries, head first.
    std::vector<Page> Waiting() const {
        // Reading the entries does not consume them, so a test can call this between steps without
        // disturbing the order.
        std::vector<Page> out;
        for (const EventData& e : queue->Queue()) out.push_back(Get<Page>(e.Parameters(), 0));
        return out;
    }

    // With immediate set, the add also schedules a delivery; without it the entry waits until
    // something else starts one.
    void Request(Page page, bool immediate) { queue->AddToQueue(StaticType::UI, Message::RequestPage, immediate, {page}); }

    TestService* ui = nullptr;
    EventsQueue* queue = nullptr;
};

TEST_F(EventsQueueTest, RegistersAsTheEventsQueue) {
    EXPECT_EQ(ExtensionsBase::Instance<IEventsQueue>(StaticType::EventsQueue), queue);
}

TEST_F(EventsQueueTest, ImmediateAddIsDeliveredOneFrameLaterAndTheNextWaits) {
    Request(Page::LevelUp, true);
    Request(Page::NewResearch, true);
    EXPECT_TRUE(ui->received.empty());
    EXPECT_TRUE(queue->IsPending());

    Step();
    EXPECT_EQ(Delivered(), (std::vector<Page>{Page::LevelUp}));
    EXPECT_EQ(ui->received[0].message, Message::RequestPage);
    EXPECT_EQ(Waiting(), (std::vector<Page>{Page::NewResearch}));
    // Pending describes a scheduled delivery, not a non-empty queue: NewResearch is still waiting
    // here.
    EXPECT_FALSE(queue->IsPending());

    // One delivery per request: the second waits for the next window to hide.
    Step(3);
    EXPECT_EQ(Delivered().size(), 1u);
    queue->SendFromQueue();
    Step();
    EXPECT_EQ(Delivered(), (std::vector<Page>{Page::LevelUp, Page::NewResearch}));
    EXPECT_TRUE(Waiting().empty());
}

TEST_F(EventsQueueTest, DeferredAddWaitsForSendFromQueue) {
    Request(Page::Roulette, false);
    Step(5);
    EXPECT_TRUE(ui->received.empty());
    // The call only schedules the delivery, so the UI has received nothing until the next Step.
    queue->SendFromQueue();
    EXPECT_TRUE(ui->received.empty());
    Step();
    EXPECT_EQ(Delivered(), (std::vector<Page>{Page::Roulette}));
}

// A window that must be answered first holds the queue: pages wait in order, one already on its
// way too, until it lets go or is destroyed.
TEST_F(EventsQueueTest, AHolderKeepsEveryDeliveryUntilItReleasesOrGoes) {
    Engine::SceneObject* window = world.CreateObject("Offline");
    Engine::SceneObject* other = world.CreateObject("Other");
    Request(Page::DailyBonus, true);
    queue->Hold(*window);
    Request(Page::LevelUp, true);
    Step(5);
    EXPECT_TRUE(ui->received.empty()) << "the delivery on its way waits too";
    EXPECT_EQ(Waiting(), (std::vector<Page>{Page::DailyBonus, Page::LevelUp}));
    queue->SendFromQueue();
    queue->Release(*other);
    Step(2);
    EXPECT_TRUE(ui->received.empty()) << "only the holder lets go";
    // Release is enough to resume the held delivery, with no further SendFromQueue. It lets one
    // entry through: LevelUp was added as immediate but stays queued behind DailyBonus.
    queue->Release(*window);
    Step();
    EXPECT_EQ(Delivered(), (std::vector<Page>{Page::DailyBonus}));

    // A holder destroyed holds nothing.
    queue->Hold(*other);
    // The holder goes without calling Release, so the queue must notice its destruction or LevelUp
    // would be stuck for good.
    world.DestroyImmediate(other);
    queue->SendFromQueue();
    Step();
    EXPECT_EQ(Delivered(), (std::vector<Page>{Page::DailyBonus, Page::LevelUp}));
}

TEST_F(EventsQueueTest, GoesToTheEmitterItselfAndIsDroppedWhenItIsAbsent) {
    BusWatcher watcher;
    ui->AddSubscriber(&watcher);
    // No Tutorial service is registered, so the entry is taken out undelivered instead of blocking
    // the head.
    queue->AddToQueue(StaticType::Tutorial, Message::RequestPage, true, {Page::Main});
    Step();
    EXPECT_TRUE(Waiting().empty());
    EXPECT_TRUE(ui->received.empty());

    Request(Page::Main, true);
    Step();
    EXPECT_EQ(ui->received.size(), 1u);
    // The UI reacts to the message itself; its subscribers are not told, unlike with a broadcast
    // from the UI.
    EXPECT_TRUE(watcher.received.empty());
}

TEST_F(EventsQueueTest, RemoveFromQueueTakesTheFirstMatchOnly) {
    Request(Page::BonusInfo, false);
    Request(Page::Main, false);
    Request(Page::BonusInfo, false);
    // The parameter is a plain number, not a Page, so Get gives Page::None for it.
    queue->AddToQueue(StaticType::UI, Message::RequestPage, false, {7});
    queue->RemoveFromQueue(Page::BonusInfo);
    // Of BonusInfo, Main, BonusInfo, 7 only the first entry goes, and the others keep their order.
    EXPECT_EQ(Waiting(), (std::vector<Page>{Page::Main, Page::BonusInfo, Page::None}));
    // An entry without a page reads as page 0.
    queue->RemoveFromQueue(Page::None);
    EXPECT_EQ(Waiting(), (std::vector<Page>{Page::Main, Page::BonusInfo}));
    queue->RemoveFromQueue(Page::Shop);
    EXPECT_EQ(Waiting().size(), 2u);

    queue->RemoveFromQueue(Page::Main);
    queue->RemoveFromQueue(Page::BonusInfo);
    queue->RemoveFromQueue(Page::BonusInfo); // empty queue: nothing happens
    EXPECT_TRUE(Waiting().empty());
}

TEST_F(EventsQueueTest, RemovingThePendingHeadDeliversTheNewHead) {
    Request(Page::LevelUp, true);
    Request(Page::Career, false);
    queue->RemoveFromQueue(Page::LevelUp);
    // The scheduled delivery picks the head when it runs, not when it was requested, so Career
    // goes out although it was added as deferred.
    Step();
    EXPECT_EQ(Delivered(), (std::vector<Page>{Page::Career}));
    EXPECT_TRUE(Waiting().empty());
}

TEST_F(EventsQueueTest, DeliveryRemovesTheEntryItDelivered) {
    Request(Page::LevelUp, true);
    Request(Page::Career, false);
    Request(Page::Shop, false);
    // The receiver takes its own request out of the queue and queues a new one at the tail.
    ui->onReaction = [this](Message, const MessageParameters& parameters) {
        if (Get<Page>(parameters, 0) != Page::LevelUp) return;
        queue->RemoveFromQueue(Page::LevelUp);
        Request(Page::Roulette, false);
    };
    Step();
    EXPECT_EQ(Delivered(), (std::vector<Page>{Page::LevelUp}));
    EXPECT_EQ(Waiting(), (std::vector<Page>{Page::Career, Page::Shop, Page::Roulette}));

    // Asking again from inside the delivery is ignored: it is still pending.
    ui->onReaction = [this](Message, const MessageParameters&) { queue->SendFromQueue(); };
    queue->SendFromQueue();
    Step(3);
    // Three frames pass but only Career arrives: the request made inside the reaction schedules
    // nothing, so Shop stays at the head.
    EXPECT_EQ(Delivered(), (std::vector<Page>{Page::LevelUp, Page::Career}));
    EXPECT_EQ(Waiting(), (std::vector<Page>{Page::Shop, Page::Roulette}));
}

TEST_F(EventsQueueTest, LogLines) {
    // Queued pages are normal play: nothing is written unless debug lines are on.
    Request(Page::Main, true);
    EXPECT_TRUE(log.Entries().empty());
    // Lets the first Main go out, so the next immediate add finds nothing pending and schedules,
    // and logs, its own delivery.
    Step(2);
    log.Clear();

    Engine::DebugLines debugLines;
    Request(Page::Main, true);
    // Both lines are written during the add itself, before any frame has run: one for the entry,
    // one for the scheduled delivery.
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].level, Engine::LogLevel::Info);
    EXPECT_EQ(log.Entries()[0].text, "Add event to queue: UI, RequestPage, True, \n[0]Main (Page)\n");
    EXPECT_EQ(log.Entries()[1].level, Engine::LogLevel::Info);
    EXPECT_EQ(log.Entries()[1].text, "<color=magenta>SendFromQueue: \n[0]Main (Page)\n</color>");

    // Pending or empty: SendFromQueue says nothing.
    log.Clear();
    Request(Page::Shop, false);
    // This call logs the one SendFromQueue line expected below. Shop leaves during the next two
    // frames, so the three later calls find an empty queue and add nothing, which leaves two
    // entries in total.
    queue->SendFromQueue();
    Step(2);
    queue->SendFromQueue();
    queue->SendFromQueue();
    Step(2);
    queue->SendFromQueue();
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].text, "Add event to queue: UI, RequestPage, False, \n[0]Shop (Page)\n");
    EXPECT_EQ(log.Entries()[1].text, "<color=magenta>SendFromQueue: \n[0]Shop (Page)\n</color>");
}
