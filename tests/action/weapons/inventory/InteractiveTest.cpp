// Interactive objects: the nearest one within reach is highlighted, reactors are numbered, used
// by the local player and announced, and uses heard from the network are replayed only when the
// match master vouches for them.

#include "tests/action/weapons/inventory/WeaponDoubles.h"
#include "tests/core/CoreFixture.h"

#include "action/weapons/contracts/IHighlightableObject.h"
#include "action/weapons/interactive/InteractiveBehavior.h"
#include "action/weapons/interactive/InteractiveContainer.h"
#include "action/weapons/interactive/InteractiveReactor.h"
#include "action/weapons/interactive/InteractiveReactorSetPage.h"
#include "action/weapons/interactive/InteractiveReactorWeapon.h"
#include "action/weapons/inventory/Inventory.h"
#include "action/weapons/inventory/InventoryItem.h"
#include "action/weapons/pickups/PickUpWeapon.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/types/Page.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Qorv;
using namespace Qorv::INTERACTIVES;
using namespace QorvActionTest;

/// The highlight of an object: what it was told.
class RecordedHighlight : public Engine::Behaviour, public IHighlightableObject {
public:
    // Holds one entry for each call, in order, so a test compares the whole on and off sequence
    // and a repeated call would show as an extra entry.
    std::vector<bool> told;
    void SetHighlighted(bool value) override { told.push_back(value); }
};

// SetUp makes player 1's unit the current one before the service exists. The tests then move
// objects and call Step, or hand messages straight to Reaction, and read the outcome from the
// service, the watcher and the master double.
class InteractiveTest : public QorvTest::CoreFixture {
protected:
    void SetUp() override {
        master = Create<VouchingMaster>("Master");
        manager = Create<CurrentUnitManager>("GameManager");
        local = Unit("Local", 1);
        manager->current = local;
        service = Create<InteractiveContainer>("Interactives");
        // The watcher is added before the first Step and listens to the service alone, so the
        // exact message counts in the tests start from nothing and hold only what the service
        // sent.
        service->AddSubscriber(&watcher);
    }

    /// A unit with a collider, an inventory, a carrier and a network identity.
    RecordingController* Unit(const std::string& name, int playerId) {
        Engine::SceneObject* object = world.CreateObject(name);
        object->AddComponent<Engine::CapsuleCollider>();
        object->AddComponent<Inventory>()->Init();
        object->AddComponent<InventoryCarrier>();
        object->AddComponent<FixedNetPlayer>()->playerId = playerId;
        return object->AddComponent<RecordingController>();
    }

    /// An interactive at a place, with a highlight.
    InteractiveBehavior* Interactive(const std::string& name, glm::vec3 place) {
        Engine::SceneObject* object = world.CreateObject(name);
        object->SetLocalPosition(place);
        object->AddComponent<RecordedHighlight>();
        return object->AddComponent<InteractiveBehavior>();
    }

    std::vector<Message> Sent() const { return watcher.Messages(); }

    VouchingMaster* master = nullptr;
    CurrentUnitManager* manager = nullptr;
    RecordingController* local = nullptr;
    InteractiveContainer* service = nullptr;
    QorvTest::BusWatcher watcher;
};

// Reach is inclusive: 4.0 units still counts and 4.01 does not. Door and Terminal both lie 3 units
// from the origin on different axes, and Door, created first, wins the tie.
TEST_F(InteractiveTest, TheNearestWithinFourUnitsIsHighlightedAndTiesKeepTheFirst) {
    InteractiveBehavior* door = Interactive("Door", {3.0f, 0.0f, 0.0f});
    InteractiveBehavior* terminal = Interactive("Terminal", {0.0f, 0.0f, 3.0f});
    Step(2);
    EXPECT_EQ(service->Controller(), local->Owner());
    EXPECT_EQ(service->Current(), door);
    // A single true after two steps means the highlight is told on a change, not on every step.
    EXPECT_EQ(door->Owner()->GetComponent<RecordedHighlight>()->told, std::vector<bool>{true});
    ASSERT_EQ(watcher.received.size(), 1u);
    EXPECT_EQ(watcher.received[0].message, Message::SetCurrentInteract);
    EXPECT_EQ(ExtensionMethods::Get<Engine::SceneObject*>(watcher.received[0].parameters, 0), door->Owner());

    struct Case {
        float x;
        InteractiveBehavior* highlighted;
    };
    // Moved far out of reach, so Terminal cannot take the highlight over when Door loses it and
    // the middle case really gives null.
    terminal->Owner()->SetLocalPosition({0.0f, 0.0f, 100.0f});
    // At 4.0 Door stays current, so nothing is sent; 4.01 clears it and sends the second message;
    // -4.0 brings it back with the third. That is why three messages are expected below and the
    // highlight reads true, false, true.
    for (Case c : {Case{4.0f, door}, Case{4.01f, nullptr}, Case{-4.0f, door}}) {
        SCOPED_TRACE(c.x);
        door->Owner()->SetLocalPosition({c.x, 0.0f, 0.0f});
        Step();
        EXPECT_EQ(service->Current(), c.highlighted);
    }
    // Leaving reach sent the message without parameters and switched the highlight off.
    ASSERT_EQ(watcher.received.size(), 3u);
    EXPECT_TRUE(watcher.received[1].parameters.Empty());
    EXPECT_EQ(door->Owner()->GetComponent<RecordedHighlight>()->told, (std::vector<bool>{true, false, true}));
}

TEST_F(InteractiveTest, WithdrawingTheHighlightedOneMovesTheHighlightToNoneFirst) {
    InteractiveBehavior* door = Interactive("Door", {1.0f, 0.0f, 0.0f});
    Step(2);
    ASSERT_EQ(service->Current(), door);
    // A start value the list cannot reach here, so reading 1 later proves that the callback ran.
    size_t listedWhenTold = 99;
    // Runs while the message is being delivered and notes the size of the list at that moment. A
    // size of 1 means Door was still listed when the highlight was cleared, and was taken off the
    // list only afterwards.
    watcher.onReaction = [&](Message, const MessageParameters&) { listedWhenTold = service->Interactives().size(); };
    // No Step follows before the checks: withdrawing takes effect within this call and does not
    // wait for the next search for the nearest object.
    door->SetInteractable(false);
    EXPECT_EQ(service->Current(), nullptr);
    EXPECT_EQ(listedWhenTold, 1u);
    EXPECT_TRUE(watcher.received.back().parameters.Empty());
    EXPECT_TRUE(service->Interactives().empty());
    // Made interactable twice, listed once.
    door->SetInteractable(true);
    door->SetInteractable(true);
    EXPECT_EQ(service->Interactives().size(), 1u);
}

TEST_F(InteractiveTest, TheUseButtonUsesTheHighlightedOneAndTheServiceAnnouncesIt) {
    InteractiveBehavior* door = Interactive("Door", {1.0f, 0.0f, 0.0f});
    auto* first = door->Owner()->AddComponent<InteractiveReactor>();
    auto* once = door->Owner()->AddComponent<InteractiveReactor>();
    once->oneTime = true;
    Step(2);
    // Reactors are numbered from 0 in the order they were added. The number matters beyond the
    // service, as it is what the announcement to the master and a UsedReactor message carry.
    EXPECT_EQ(first->ID(), 0);
    EXPECT_EQ(once->ID(), 1);
    EXPECT_EQ(service->Reactor(1), once);

    // Releasing the button does nothing. Only the press uses the object, so one press and release
    // counts as one use.
    service->Reaction(Message::Button, {ButtonKey::Use, ButtonMode::Up});
    EXPECT_TRUE(master->heard.empty());
    service->Reaction(Message::Button, {ButtonKey::Use, ButtonMode::Down});
    // One use of the object runs both of its reactors, and each is announced by itself with its
    // own number first and the player's id second.
    ASSERT_EQ(master->heard.size(), 2u);
    EXPECT_EQ(ExtensionMethods::Get<int>(master->heard[0], 0), 0);
    EXPECT_EQ(ExtensionMethods::Get<int>(master->heard[0], 1), 1); // the local player's id
    EXPECT_EQ(ExtensionMethods::Get<int>(master->heard[1], 0), 1);
    // The one-time reactor withdrew itself and its interactive.
    EXPECT_EQ(service->Reactor(1), nullptr);
    // Number 0 still finds the first reactor after number 1 has gone: withdrawing one does not
    // renumber the other.
    EXPECT_EQ(service->Reactor(0), first);
    EXPECT_FALSE(door->Interactable());
    EXPECT_EQ(service->Current(), nullptr);
}

TEST_F(InteractiveTest, ASetPageReactorOpensItsPageForALocalUse) {
    auto* ui = Create<QorvTest::TestService>("UI", StaticType::UI);
    InteractiveBehavior* terminal = Interactive("Terminal", {1.0f, 0.0f, 0.0f});
    auto* reactor = terminal->Owner()->AddComponent<InteractiveReactorSetPage>();
    Step(2);
    // 1 is the id of the local player's unit from SetUp, which makes this a local use.
    terminal->Use(1);
    ASSERT_EQ(ui->received.size(), 1u);
    EXPECT_EQ(ExtensionMethods::Get<Page>(ui->received[0].parameters, 0), Page::GlobalMap);

    // The use by player 2 is vouched for on purpose. Without that the message would be ignored for
    // lack of the master's word, and the unchanged page count would say nothing about local and
    // remote users.
    master->valid = {{reactor->ID(), 2}};
    service->Reaction(Message::UsedReactor, {reactor->ID(), 2});
    EXPECT_EQ(ui->received.size(), 1u);
}

TEST_F(InteractiveTest, NetworkUsesNeedTheMastersWordGoToTheNamedPlayersUnitAndAreNotSentAgain) {
    RecordingController* remote = Unit("Remote", 2);
    // Lets the master double find the unit for player id 2, the id that the network message below
    // names.
    master->players[2] = remote->Owner()->GetComponent<FixedNetPlayer>();
    Engine::SceneObject* rifle = world.CreateObject("Rifle");
    auto* item = rifle->AddComponent<InventoryItem>();
    item->itemType = ItemShopType::ItemPrimary;
    item->weight = 10;
    rifle->AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
    rifle->AddComponent<PickUpWeapon>();
    rifle->AddComponent<InteractiveBehavior>();
    auto* reactor = rifle->AddComponent<InteractiveReactorWeapon>();
    Step(2);
    const int id = reactor->ID();

    struct Case {
        int reactorId;
        int playerId;
    };
    // Not vouched for, and an unknown reactor: nothing happens.
    for (Case c : {Case{id, 2}, Case{id + 5, 2}}) {
        service->Reaction(Message::UsedReactor, {c.reactorId, c.playerId});
        EXPECT_EQ(rifle->Parent(), nullptr);
    }
    // The warning tells a use ignored for want of validation from one that never arrived.
    EXPECT_TRUE(log.Contains("was not validated and is ignored", Engine::LogLevel::Warning));

    // The same pair that was ignored above is now vouched for, so the different result comes from
    // the master's word alone.
    master->valid = {{id, 2}};
    service->Reaction(Message::UsedReactor, {id, 2});
    EXPECT_EQ(rifle->Parent(), remote->Owner());
    // The id in the message chooses the unit. The local player's carrier is not even asked,
    // although that unit is the one under control here.
    EXPECT_TRUE(local->Owner()->GetComponent<InventoryCarrier>()->asked.empty());
    // A use that came from the network must not be announced again, or it would be sent back out
    // as if it were a new one.
    EXPECT_TRUE(master->heard.empty());
    EXPECT_EQ(service->Reactor(id), nullptr);
}

TEST_F(InteractiveTest, AWeaponReactorWhoseUnitRefusesStaysAndAnnouncesNothing) {
    auto* inventory = local->Owner()->GetComponent<Inventory>();
    // The limit of 5 is below the rifle's weight of 10, so the inventory refuses for weight
    // although its slot is empty.
    inventory->weight = 5;
    Engine::SceneObject* rifle = world.CreateObject("Rifle");
    rifle->SetLocalPosition({1.0f, 0.0f, 0.0f});
    auto* item = rifle->AddComponent<InventoryItem>();
    item->itemType = ItemShopType::ItemPrimary;
    item->weight = 10;
    rifle->AddComponent<PickUpWeapon>();
    auto* interactive = rifle->AddComponent<InteractiveBehavior>();
    auto* reactor = rifle->AddComponent<InteractiveReactorWeapon>();
    Step(2);
    ASSERT_EQ(service->Current(), interactive);

    interactive->Use(1);
    // A refused use must leave everything as it was: the reactor keeps its number, the object can
    // still be used, and the master hears nothing of a weapon that nobody took.
    EXPECT_EQ(service->Reactor(reactor->ID()), reactor);
    EXPECT_TRUE(interactive->Interactable());
    EXPECT_TRUE(master->heard.empty());

    // Now 10 fits within 50. The same reactor succeeds at the second try, is withdrawn and
    // announces itself once.
    inventory->weight = 50;
    interactive->Use(1);
    EXPECT_EQ(rifle->Parent(), local->Owner());
    EXPECT_EQ(service->Reactor(reactor->ID()), nullptr);
    ASSERT_EQ(master->heard.size(), 1u);
}

TEST_F(InteractiveTest, ChooseSetsTheControlledUnitAndALockKeepsTheHighlight) {
    RecordingController* other = Unit("Other", 3);
    // This unit stands 49 units from Door, so choosing it must cost Door the highlight as soon as
    // nothing holds it.
    other->Owner()->SetLocalPosition({50.0f, 0.0f, 0.0f});
    InteractiveBehavior* door = Interactive("Door", {1.0f, 0.0f, 0.0f});
    Step(2);
    ASSERT_EQ(service->Current(), door);
    // The lock is set before the unit changes. The Step that follows would otherwise clear Door,
    // which is out of the new unit's reach.
    service->LockCurrent(true);
    service->Reaction(Message::Choose, {other->Owner()});
    Step();
    EXPECT_EQ(service->Current(), door);
    service->LockCurrent(false);
    // A Choose that carries a number and no object is ignored: the controlled unit is still the
    // other one, not null.
    service->Reaction(Message::Choose, {5});
    Step();
    EXPECT_EQ(service->Controller(), other->Owner());
    EXPECT_EQ(service->Current(), nullptr);
}

// A plain TEST without the fixture, because the fixture's SetUp creates the master whose absence
// is the subject here.
TEST(InteractiveServiceTest, WithoutAMatchServiceTheStartSaysSoAndAnnouncesReachNobody) {
    // Declared before the world, so it is listening when the service starts and, by the order of
    // destruction, outlives the world.
    Engine::LogCapture log;
    Engine::World world;
    world.CreateObject("Interactives")->AddComponent<InteractiveContainer>();
    world.Step(1.0 / 60.0);
    EXPECT_TRUE(log.Contains("Subscriber is null! [InteractiveContainer] Interactives", Engine::LogLevel::Error));
}

} // namespace
