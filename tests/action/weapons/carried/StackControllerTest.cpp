/*
 * Drives a stack of weapon slots through direct calls and bus messages, then reads the result from
 * its lists and from what a recording UI service heard. Start creates the stack and steps the
 * world once, Fill rewrites its slots in order, and Restart replaces the stack while the stored
 * settings stay. Two views of the slots are compared: the full list, where -1 marks an empty slot,
 * and the battle list, which stops before the first -1. Tests that count messages must note or
 * clear what was heard beforehand.
 */
#include "tests/action/weapons/carried/CarriedDoubles.h"
#include "tests/core/CoreFixture.h"

#include "action/weapons/stack/StackController.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/ItemShopType.h"
#include "core/bus/MessageParameters.h"
#include "data/contracts/WeaponSlot.h"
#include "data/profile/Saves.h"
#include "engine/Settings.h"
#include "engine/ISettingsStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qorv;
using QorvCarriedTest::SlotsProfile;
using QorvTest::TestService;

namespace {

std::vector<int32_t> Ids(const std::vector<StackItem>& items) {
    std::vector<int32_t> out;
    for (const StackItem& item : items) out.push_back(item.weaponId);
    return out;
}

// A fresh device: empty stored settings, an empty save registry, a profile of three slots and a
// UI service that records what the stack announces.
class StackControllerTest : public QorvTest::CoreFixture {
protected:
    void SetUp() override {
        // The store in use is handed back and kept for TearDown. The swap has to come before a
        // stack is created, or its slots would be read from settings outside the test.
        previousStore = Engine::Settings::SetCurrent(nullptr);
        Saves::ResetInstance();
        profile = Create<SlotsProfile>("Profile");
        ui = Create<TestService>("UI", StaticType::UI);
    }
    void TearDown() override {
        Saves::ResetInstance();
        // Ownership goes back to the settings, so previousStore is null from here on.
        Engine::Settings::SetCurrent(std::move(previousStore));
    }

    /// A started stack with those start items.
    StackController* Start(std::vector<int32_t> startItems = {}) {
        stack = Create<StackController>("Stack");
        // The items have to be in place before Step, which starts the stack and makes it read
        // them.
        stack->startItems = std::move(startItems);
        Step();
        return stack;
    }

    /// The next run on this device: the stack goes, the process forgets its save parameters, and a
    /// new stack reads the stored slots.
    StackController* Restart(std::vector<int32_t> startItems = {}) {
        // The settings store is left alone on purpose: it is what carries the slots from the old
        // stack to the new one. Pointers to the old stack are dead after this, and Start
        // overwrites the member.
        world.Destroy(stack->Owner());
        Step();
        Saves::ResetInstance();
        return Start(std::move(startItems));
    }

    /// Sets the slots in memory and in the stored settings through the stack's own operations.
    void Fill(const std::vector<int32_t>& ids) {
        // The position in the list is the slot. A repeated weapon does not survive, because
        // AddToStack moves it: {5, 5, -1} would end as {-1, 5, -1}.
        for (size_t i = 0; i < ids.size(); ++i) stack->AddToStack(ids[i], static_cast<int32_t>(i));
    }

    /// The weapon ids of each StackWeaponTaken the UI service heard, in order.
    std::vector<int32_t> Taken() const {
        std::vector<int32_t> out;
        for (const auto& r : ui->received)
            if (r.message == Message::StackWeaponTaken) out.push_back(ExtensionMethods::Get<int32_t>(r.parameters, 0));
        return out;
    }

    std::unique_ptr<Engine::ISettingsStore> previousStore;
    SlotsProfile* profile = nullptr;
    TestService* ui = nullptr;
    StackController* stack = nullptr;
};

TEST_F(StackControllerTest, AFreshInstallReadsTheStartItemsAndALevelLoadAnnouncesTheFirst) {
    Start({5, 7});
    EXPECT_EQ(Ids(stack->StackBase()), (std::vector<int32_t>{5, 7, -1}));
    EXPECT_EQ(Ids(stack->NormaliseStack()), (std::vector<int32_t>{5, 7}));

    stack->Reaction(Message::LevelLoaded, {});
    EXPECT_EQ(Ids(stack->StackBattle()), (std::vector<int32_t>{5, 7}));
    // An assertion that stops the test, because back() below needs at least one received message.
    ASSERT_EQ(Taken(), (std::vector<int32_t>{5}));
    const auto& heard = ui->received.back().parameters;
    // The index counts only values of the requested type, so the slot, the weapon id and the list
    // in one message are each found at 0.
    EXPECT_EQ(ExtensionMethods::Get<WeaponSlot>(heard, 0), WeaponSlot::Primary);
    EXPECT_EQ(Ids(ExtensionMethods::Get<std::vector<StackItem>>(heard, 0)), (std::vector<int32_t>{5, 7}));
}

TEST_F(StackControllerTest, TheBattleStackEndsAtTheFirstEmptySlot) {
    struct Case {
        std::vector<int32_t> slots;
        std::vector<int32_t> battle;
    };
    // The list is cut at the gap, not filtered: in {5, -1, 7} the 7 is lost although its slot is
    // filled, and a gap in front leaves nothing.
    const std::vector<Case> cases{
        {{5, -1, 7}, {5}},
        {{-1, 5, 7}, {}},
        {{5, 7, 8}, {5, 7, 8}},
    };
    for (const Case& c : cases) {
        std::vector<StackItem> items;
        for (int32_t id : c.slots) items.emplace_back(id);
        EXPECT_EQ(Ids(StackController::NormaliseStack(items)), c.battle);
    }
    Start();
    Fill({5, -1, 7});
    stack->Refresh();
    EXPECT_EQ(Ids(stack->StackBattle()), (std::vector<int32_t>{5}));
    Fill({-1, -1, -1});
    stack->Refresh();
    // An empty battle stack is still announced, with -1 in place of a weapon id.
    EXPECT_EQ(Taken().back(), -1);
}

TEST_F(StackControllerTest, AddNewWeaponTakesTheFirstEmptySlotElseReplacesSlotZero) {
    struct Case {
        std::vector<int32_t> before;
        int32_t bought;
        std::vector<int32_t> after;
        int changes;
    };
    // Traced: {5, 7, -1} has its first gap at slot 2, so 9 goes there; {5, 7, 8} has none, so 9
    // pushes out the 5 in slot 0. A weapon already carried changes nothing and sends nothing.
    const std::vector<Case> cases{
        {{5, 7, -1}, 9, {5, 7, 9}, 1},
        {{5, -1, -1}, 9, {5, 9, -1}, 1},
        {{5, 7, 8}, 9, {9, 7, 8}, 1},
        {{5, 7, -1}, 7, {5, 7, -1}, 0},
    };
    Start();
    for (const Case& c : cases) {
        Fill(c.before);
        // Cleared after Fill, so that only the messages of AddNewWeapon are counted.
        ui->received.clear();
        stack->AddNewWeapon(c.bought);
        EXPECT_EQ(stack->GetWeaponIDList(), c.after) << c.bought;
        EXPECT_EQ(ui->received.size(), static_cast<size_t>(c.changes));
    }
    // The shop's message: only a bought primary weapon counts.
    Fill({5, -1, -1});
    stack->Reaction(Message::AddToStackNew, {true, 4, ItemShopType::ItemSecondary});
    stack->Reaction(Message::AddToStackNew, {false, 4, ItemShopType::ItemPrimary});
    EXPECT_EQ(stack->GetWeaponIDList(), (std::vector<int32_t>{5, -1, -1}));
    stack->Reaction(Message::AddToStackNew, {true, 4, ItemShopType::ItemPrimary});
    EXPECT_EQ(stack->GetWeaponIDList(), (std::vector<int32_t>{5, 4, -1}));
    const auto& change = ui->received.back();
    EXPECT_EQ(change.message, Message::StackChange);
    // The first integer of the change is the slot and the second the weapon: 4 went into slot 1,
    // the first empty one.
    EXPECT_EQ(ExtensionMethods::Get<int32_t>(change.parameters, 0), 1);
    EXPECT_EQ(ExtensionMethods::Get<int32_t>(change.parameters, 1), 4);
}

TEST_F(StackControllerTest, ARestartKeepsEverySlotTheStackChanged) {
    // A weapon moved into another slot leaves its old slot empty, and that is stored too: the next
    // run never shows it twice.
    Start();
    Fill({5, 7, -1});
    // Moving 7 from slot 1 to slot 0 overwrites the 5 and empties slot 1, which leaves one weapon.
    stack->AddToStack(7, 0);
    EXPECT_EQ(stack->GetWeaponIDList(), (std::vector<int32_t>{7, -1, -1}));
    Restart();
    EXPECT_EQ(stack->GetWeaponIDList(), (std::vector<int32_t>{7, -1, -1}));

    // A deselected slot, a sold weapon and a bought one are all stored.
    Fill({5, 7, 8});
    // Step by step: {5, 7, 8} becomes {5, 7, -1}, the sale of 5 gives {-1, 7, -1}, and 9 takes the
    // first gap at slot 0.
    stack->DeselectSlot(2);
    stack->Reaction(Message::EntitySell, {5});
    stack->AddNewWeapon(9);
    EXPECT_EQ(stack->GetWeaponIDList(), (std::vector<int32_t>{9, 7, -1}));
    // The start items differ from every stored weapon, so reading them by mistake would show. They
    // count only when nothing is stored.
    Restart({1, 2, 3});
    EXPECT_EQ(stack->GetWeaponIDList(), (std::vector<int32_t>{9, 7, -1}));
    // The default of 0 tells a missing key from a slot stored as empty.
    EXPECT_EQ(Engine::Settings::Current().GetInt("_Slot_2_Weapon", 0), -1);
}

TEST_F(StackControllerTest, WeaponChaseOfAPrimarySlotFillsThatSlot) {
    Start();
    stack->Reaction(Message::WeaponChase, {WeaponSlot::Secondary, 4, 1});
    // The last number is the stack slot, so 6 lands in slot 1; the message for the secondary slot
    // before it leaves no trace.
    stack->Reaction(Message::WeaponChase, {WeaponSlot::Primary, 6, 1});
    EXPECT_EQ(stack->GetWeaponIDList(), (std::vector<int32_t>{-1, 6, -1}));
}

TEST_F(StackControllerTest, SlotsOutsideTheStackAreIgnored) {
    Start({5, 7});
    // The two values just outside the valid range of 0 to 2. Reading such a slot gives -1, the
    // same answer as an empty one.
    for (int32_t slot : {-1, 3}) {
        stack->AddToStack(9, slot);
        stack->DeselectSlot(slot);
        EXPECT_EQ(stack->GetWeaponID(slot), -1);
    }
    EXPECT_EQ(stack->GetWeaponIDList(), (std::vector<int32_t>{5, 7, -1}));
    EXPECT_TRUE(log.Contains("[Stack Controller] Slot Id is 3 not valid to Stack count 3"));
    EXPECT_EQ(stack->GetSlotID(7), 1);
    EXPECT_EQ(stack->GetSlotID(9), -1);
}

TEST_F(StackControllerTest, DroppingAndChoosingMoveThroughTheBattleStack) {
    Start({5, 7});
    stack->Refresh();
    // The number is an index into the battle stack {5, 7}, so 1 chooses weapon 7.
    stack->Reaction(Message::SetWeapon, {1});
    EXPECT_EQ(Taken().back(), 7);
    // An index outside the battle stack changes nothing.
    const size_t heard = Taken().size();
    // Slot 2 exists in the full list but is empty, so the battle stack has no index 2.
    stack->Reaction(Message::SetWeapon, {2});
    EXPECT_EQ(Taken().size(), heard);

    // The front weapon goes, not the one chosen last: 5 leaves although 7 was just selected.
    stack->Reaction(Message::WeaponDropped, {});
    EXPECT_EQ(Ids(stack->StackBattle()), (std::vector<int32_t>{7}));
    EXPECT_EQ(Taken().back(), 7);
    stack->Reaction(Message::WeaponDropped, {});
    EXPECT_TRUE(stack->StackBattle().empty());
    EXPECT_EQ(Taken().back(), -1);

    stack->AddToBattleStack(8);
    EXPECT_EQ(Ids(stack->StackBattle()), (std::vector<int32_t>{8}));
    EXPECT_EQ(Taken().back(), 8);
}

TEST_F(StackControllerTest, StackElementsAreAnsweredOnceAndPhaseThreeRefreshesWhenAsked) {
    Start({5});
    // The flag tells a request (false) from an answer (true), which keeps the stack from replying
    // to itself.
    stack->Reaction(Message::SetStackElements, {false});
    ASSERT_EQ(ui->received.size(), 1u);
    EXPECT_TRUE(ExtensionMethods::Get<bool>(ui->received[0].parameters, 0));
    EXPECT_EQ(ExtensionMethods::Get<std::vector<int32_t>>(ui->received[0].parameters, 0),
              (std::vector<int32_t>{5, -1, -1}));
    // Its own answer coming back through the UI service is not answered again.
    stack->Reaction(Message::SetStackElements, {true, stack->GetWeaponIDList()});
    EXPECT_EQ(ui->received.size(), 1u);

    // Until refreshOnHiding is set, phase 3 announces nothing.
    stack->Reaction(Message::GamePhase, {3});
    EXPECT_TRUE(Taken().empty());
    stack->refreshOnHiding = true;
    stack->Reaction(Message::GamePhase, {2});
    stack->Reaction(Message::GamePhase, {3});
    EXPECT_EQ(Taken(), (std::vector<int32_t>{5}));
}

} // namespace
