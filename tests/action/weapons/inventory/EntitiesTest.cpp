// The entity database and the item shop: lookups where the first of equal ids wins, the selected
// and default weapons, the weapon-change answer, and the confirmed shop operations with the
// reselection that follows them.

#include "tests/core/CoreFixture.h"
#include "tests/data/QuietProfile.h"

#include "action/weapons/contracts/ItemOperationType.h"
#include "action/weapons/contracts/MessageType.h"
#include "action/weapons/entities/EntitiesContainer.h"
#include "action/weapons/entities/ItemEntity.h"
#include "action/weapons/entities/ItemShopController.h"
#include "core/types/WarningMsg.h"
#include "data/contracts/IStackController.h"
#include "data/profile/IProfile.h"
#include "data/settings/Settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Qorv;
using Engine::LogLevel;
using ExtensionMethods::Get;

/// A shop entity that records the operations it was asked for.
class ShopEntry : public Engine::Object, public IShopEntity {
public:
    ShopEntry(int32_t id, WeaponSlot slot, ItemShopState state, bool available = true)
        : id(id), slot(slot), state(state), available(available) {}

    int32_t id;
    WeaponSlot slot;
    ItemShopState state;
    // Kept apart from the state, so that an entry can be hidden from the offer whatever its state
    // is.
    bool available;
    bool isNew = false;
    // Holds the calls in the order they came, so a test can tell the operation itself from the
    // reselection calls that follow it.
    std::vector<std::string> calls;

    int32_t ID() const override { return id; }
    std::string Name() const override { return "Entry" + std::to_string(id); }
    std::string Description() const override { return {}; }
    std::string Icon() const override { return {}; }
    UIItemType ItemType() const override { return UIItemType::None; }
    ItemShopState State() const override { return state; }
    void SetState(ItemShopState value) override { state = value; }
    // Every slot but Primary reports ItemHelmet, so a Vest entry counts as a helmet when entries
    // are told apart by type instead of by slot.
    Qorv::ItemShopType ItemShopType() const override {
        return slot == WeaponSlot::Primary ? ItemShopType::ItemPrimary : ItemShopType::ItemHelmet;
    }
    WeaponSlot Slot() const override { return slot; }
    const Qorv::Cost& Cost() const override { return cost; }
    bool IsNew() const override { return isNew; }
    bool IsAvailable() const override { return available; }
    // Buy, Sell and Unlock are recorded but leave the state as it was. A state that differs after
    // one of them was therefore changed by Select, Deselect or SetState.
    void Buy() override { calls.push_back("Buy"); }
    void Sell() override { calls.push_back("Sell"); }
    void Unlock() override { calls.push_back("Unlock"); }
    void SetEntityStatus() override { calls.push_back("SetEntityStatus"); }
    // Select and Deselect do change the state, because the tests read the outcome of a reselection
    // from it.
    void Select() override {
        calls.push_back("Select");
        state = ItemShopState::Selected;
    }
    void Deselect() override {
        calls.push_back("Deselect");
        state = ItemShopState::Available;
    }
    bool IsBuyAvailable() const override { return true; }

private:
    Qorv::Cost cost{100};
};

/// A weapon entity with a name to tell equal ids apart.
class WeaponEntry : public Engine::Object, public IWeaponEntity {
public:
    WeaponEntry(int32_t id, std::string name, WeaponSlot slot) : id(id), name(std::move(name)), slot(slot) {}
    int32_t id;
    std::string name;
    WeaponSlot slot;
    // A member and not a literal in Id(), which returns a reference that must outlive the call.
    std::string textId = "w";

    int32_t ID() const override { return id; }
    std::string Name() const override { return name; }
    std::string Description() const override { return {}; }
    std::string Icon() const override { return {}; }
    UIItemType ItemType() const override { return UIItemType::None; }
    std::string Subfolder() const override { return {}; }
    std::string PrefabBase() const override { return {}; }
    std::string PrefabBattle() const override { return {}; }
    Qorv::Settings* Settings() override { return nullptr; }
    const std::string& Id() const override { return textId; }
    // The class is the same for each entry, the one named Pistol included; the weapon-change test
    // expects this value in the answer.
    Qorv::WeaponClass WeaponClass() const override { return WeaponClass::Rifle; }
    WeaponSlot Slot() const override { return slot; }
};

/// The profile, as far as the weapon ids its slots use.
class UsingProfile : public QorvTest::QuietProfile {
public:
    // The two slot getters answer -1 for any slot, so this set is the only way a test can make the
    // profile claim an item.
    std::set<int32_t> used;
    int32_t Slots() override { return 2; }
    int32_t GetWeaponIdInSlot(WeaponSlot) override { return -1; }
    bool ItemUsed(int32_t id) override { return used.contains(id); }
    int32_t GetItemIdInSlot(CustomizeType) override { return -1; }
};

/// The weapon stack, as far as which ids it holds.
class HoldingStack : public StaticBehaviour, public IStackController {
public:
    std::vector<int32_t> ids;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::StackController; }
    const std::vector<StackItem>& StackBase() override { return items; }
    // Gives the position of the id, or -1 when the stack does not hold it: with ids 7 and 8, id 8
    // is in slot 1 and id 9 gives -1.
    int32_t GetSlotID(int32_t id) override {
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == id) return static_cast<int32_t>(i);
        return -1;
    }

private:
    // Stays empty and is not tied to ids: a test that fills ids changes what GetSlotID answers,
    // not what StackBase shows.
    std::vector<StackItem> items;
};

// Feeds the entity database from two lists in memory. Both sources return a copy of their list as
// it stands when they are called, so a test adds its entries before it calls Database().
class EntitiesTest : public QorvTest::CoreFixture {
protected:
    void SetUp() override {
        ui = Create<QorvTest::TestService>("UI", StaticType::UI);
        // The sources are set on the class, not on an instance, so they have to be in place before
        // a database is created. Each call notes its folder, which lets a test check what was
        // loaded and in which order.
        EntitiesContainer::SetShopSource([this](const std::string& folder) {
            folders.push_back(folder);
            return shop;
        });
        EntitiesContainer::SetWeaponSource([this](const std::string& folder) {
            folders.push_back(folder);
            return weapons;
        });
    }
    void TearDown() override {
        // Both sources captured this fixture. Left in place, they would point to a destroyed
        // object once the test is over.
        EntitiesContainer::SetShopSource(nullptr);
        EntitiesContainer::SetWeaponSource(nullptr);
    }

    // The list and the caller share one object, so a test can compare it by address and read its
    // calls and state later. The order of the calls is the order of loading, which decides between
    // equal ids.
    std::shared_ptr<ShopEntry> Shop(int32_t id, WeaponSlot slot, ItemShopState state, bool available = true) {
        auto entry = std::make_shared<ShopEntry>(id, slot, state, available);
        shop.push_back(entry);
        return entry;
    }
    std::shared_ptr<WeaponEntry> Weapon(int32_t id, const std::string& name, WeaponSlot slot = WeaponSlot::Primary) {
        auto entry = std::make_shared<WeaponEntry>(id, name, slot);
        weapons.push_back(entry);
        return entry;
    }
    EntitiesContainer* Database() {
        auto* database = Create<EntitiesContainer>("Entities");
        // The step lets the database start and gain its subscriber, the UI service, before the
        // list of subscribers is compared.
        Step();
        // The UI service heard nothing of its own broadcasts: the watcher stands beside it.
        EXPECT_EQ(database->Subscribers(), std::vector<ISubscriber*>{ui});
        // The watcher joins after the step, so its counts begin with what the test itself sets
        // off.
        database->AddSubscriber(&watcher);
        return database;
    }

    QorvTest::TestService* ui = nullptr;
    QorvTest::BusWatcher watcher;
    // The entries are owned here, while the database and the controller are asked for plain
    // pointers. The lists must outlive each use of those pointers.
    std::vector<std::shared_ptr<IShopEntity>> shop;
    std::vector<std::shared_ptr<IWeaponEntity>> weapons;
    std::vector<std::string> folders;
};

// Both lists hold id 5 twice, and the later entry differs in its name or its state, so a lookup
// that let the last one win would return another address.
TEST_F(EntitiesTest, OfEqualIdsTheFirstLoadedWins) {
    auto first = Weapon(5, "First");
    Weapon(5, "Second");
    auto shopFirst = Shop(5, WeaponSlot::Primary, ItemShopState::Selected);
    Shop(5, WeaponSlot::Primary, ItemShopState::Priced);
    EntitiesContainer* database = Database();

    EXPECT_EQ(database->GetWeaponByID(5), first.get());
    EXPECT_EQ(database->GetShopEntityByID(5), shopFirst.get());
    // One request for each folder, the weapons before the shop. A second load or a changed order
    // would fail here.
    EXPECT_EQ(folders, (std::vector<std::string>{"Entities/Weapons", "Entities/Shop"}));

    // The weapon-change answer reads the dictionary, built the same way.
    database->Reaction(Message::WeaponChase, {5, 2});
    ASSERT_EQ(watcher.Count(Message::WeaponChase), 1u);
    const MessageParameters& answer = watcher.received.back().parameters;
    // The index counts only values of the type asked for. The entity, the class and the slot are
    // each number 0 of their type, while 5 is the first int and 2, taken over from the request, is
    // the second.
    EXPECT_EQ(Get<IWeaponEntity*>(answer, 0), first.get());
    EXPECT_EQ(Get<int>(answer, 0), 5);
    EXPECT_EQ(Get<WeaponClass>(answer, 0), WeaponClass::Rifle);
    EXPECT_EQ(Get<WeaponSlot>(answer, 0), WeaponSlot::Primary);
    EXPECT_EQ(Get<int>(answer, 1), 2);
    // The answer form is not answered again.
    database->Reaction(Message::WeaponChase, {first.get(), 5, 2});
    // The message that begins with an entity is an answer. If it were taken as a request, an
    // answer that came back to the database would set off another one.
    EXPECT_EQ(watcher.Count(Message::WeaponChase), 1u);
}

// An unknown id gives a null pointer and a log line, so callers have to check the result.
TEST_F(EntitiesTest, MissingIdsAreLoggedAndGiveNone) {
    EntitiesContainer* database = Database();
    EXPECT_EQ(database->GetWeaponByID(9), nullptr);
    EXPECT_TRUE(log.Contains("[EntitiesContainer] Try get non valid or not instance weapon!9", LogLevel::Error));
    EXPECT_EQ(database->GetShopEntityByID(9), nullptr);
    EXPECT_TRUE(log.Contains("[EntitiesContainer] Try get non valid or not instance entity!", LogLevel::Error));
    database->Reaction(Message::WeaponChase, {9, 1});
    // The requester is sent nothing for an unknown id; the only trace is in the log.
    EXPECT_EQ(watcher.Count(Message::WeaponChase), 0u);
    EXPECT_TRUE(log.Contains("Entities weapon with id 9 not found!"));
}

// Being unavailable takes an entity out of the offer only: it stays in the full list and can still
// be looked up by its id.
TEST_F(EntitiesTest, AnUnavailableEntityIsFoundAndListedButNotOfferedNorRestored) {
    auto offered = Shop(1, WeaponSlot::Primary, ItemShopState::Priced);
    auto hidden = Shop(2, WeaponSlot::Primary, ItemShopState::Locked, false);
    EntitiesContainer* database = Database();
    EXPECT_EQ(database->ShopEntities().size(), 2u);
    EXPECT_EQ(database->GetShopEntityByID(2), hidden.get());
    EXPECT_EQ(database->ResultShopItems(), std::vector<IShopEntity*>{offered.get()});
    // Start-up set the status of the offered entity exactly once and passed over the hidden one.
    EXPECT_EQ(offered->calls, std::vector<std::string>{"SetEntityStatus"});
    EXPECT_TRUE(hidden->calls.empty());

    // A null unit must not keep SignIn from announcing the entities.
    database->units.push_back(nullptr);
    database->Reaction(Message::SignIn, {});
    ASSERT_EQ(watcher.Count(Message::EntitiesInited), 1u);
    // The announcement carries the filtered list as one vector, the same form that Init hands to
    // the shop controller further down.
    EXPECT_EQ(Get<std::vector<IShopEntity*>>(watcher.received.back().parameters, 0),
              std::vector<IShopEntity*>{offered.get()});
}

// The helmet is selected and is found directly. Of the primary type there is only entry 4, which
// is not selected, and no entry with id -1 to fall back on, so the result is null with a warning.
TEST_F(EntitiesTest, TheSelectedWeaponFallsBackToTheEmptyEntityAndElseToNone) {
    auto helmet = Shop(3, WeaponSlot::Helmet, ItemShopState::Selected);
    Shop(4, WeaponSlot::Primary, ItemShopState::Available);
    EntitiesContainer* database = Database();
    EXPECT_EQ(database->GetSelectedWeapon(ItemShopType::ItemHelmet), helmet.get());
    EXPECT_EQ(database->GetSelectedWeapon(ItemShopType::ItemPrimary), nullptr);
    EXPECT_TRUE(log.Contains("no ItemPrimary is selected", LogLevel::Warning));
}

TEST_F(EntitiesTest, WithNothingSelectedTheEmptyEntityBecomesTheSelectedOne) {
    auto empty = Shop(-1, WeaponSlot::Primary, ItemShopState::Available);
    EntitiesContainer* database = Database();
    EXPECT_EQ(database->GetSelectedWeapon(ItemShopType::ItemPrimary), empty.get());
    // The lookup is more than a read: falling back to the entry with id -1 also selects it, so its
    // state goes from Available to Selected.
    EXPECT_EQ(empty->state, ItemShopState::Selected);
}

// The primary weapons are tried in their order: 1 has no shop entity and is logged, 2 is only
// Available, 3 is Selected and gives the answer.
TEST_F(EntitiesTest, TheDefaultWeaponOfASlotIsTheFirstWhoseShopEntityIsSelected) {
    Weapon(1, "Orphan");
    Weapon(2, "Stored");
    Weapon(3, "Chosen");
    Weapon(4, "Pistol", WeaponSlot::Secondary);
    Shop(2, WeaponSlot::Primary, ItemShopState::Available);
    Shop(3, WeaponSlot::Primary, ItemShopState::Selected);
    Shop(4, WeaponSlot::Secondary, ItemShopState::Available);
    EntitiesContainer* database = Database();
    EXPECT_EQ(database->GetDefaultWeaponInSlot(WeaponSlot::Primary), 3);
    EXPECT_TRUE(log.Contains("Shop entity is NULL: ID=>'1';Name=>'Orphan'!", LogLevel::Error));
    // The slot has a weapon, but its shop entity is not selected, which gives -1 just as a slot
    // without weapons would have nothing to give.
    EXPECT_EQ(database->GetDefaultWeaponInSlot(WeaponSlot::Secondary), -1);
}

// Runs the shop controller without an entity database: the tests hand it their entries through
// Init, and set by hand what the profile uses and what the stack holds.
class ItemShopTest : public EntitiesTest {
protected:
    void SetUp() override {
        EntitiesTest::SetUp();
        // The profile and the stack are created before the controller, and the step comes after
        // all three, so both services exist when the controller starts.
        profile = Create<UsingProfile>("Profile");
        stack = Create<HoldingStack>("Stack");
        controller = Create<ItemShopController>("Shop");
        Step();
        controller->AddSubscriber(&watcher);
    }
    /// Gives the controller its list, as the database's announcement does.
    void Init(std::vector<IShopEntity*> list) { controller->Reaction(Message::EntitiesInited, {list}); }

    UsingProfile* profile = nullptr;
    HoldingStack* stack = nullptr;
    ItemShopController* controller = nullptr;
};

// The four operations run one after another on the same rifle, each first cancelled and then
// confirmed, so a difference between the two can only come from the last flag.
TEST_F(ItemShopTest, ConfirmedOperationsAreDoneAndCancelledOnesAreNot) {
    auto rifle = Shop(7, WeaponSlot::Primary, ItemShopState::Priced);
    auto other = Shop(8, WeaponSlot::Primary, ItemShopState::Priced);
    // Both entries are used and held, so the reselection after an operation has no reason to
    // deselect either. That is why the other entry must end without a single call.
    profile->used = {7, 8};
    stack->ids = {7, 8};
    Init({other.get(), rifle.get()});
    // The first entry of the list becomes the detailed one, here id 8, although 7 is the lower id.
    EXPECT_EQ(controller->DetailedEntity(), other.get());
    EXPECT_EQ(controller->entityID, 8);

    // Names the first call expected on the entity and the first message expected from the
    // controller.
    struct Case {
        ItemOperationType operation;
        const char* call;
        Message announced;
    };
    for (Case c : {Case{ItemOperationType::Buy, "Buy", Message::SelectItem},
                   Case{ItemOperationType::Sell, "Sell", Message::EntitySell},
                   Case{ItemOperationType::Set, "Select", Message::RefreshShopItemStats},
                   Case{ItemOperationType::Unlock, "Unlock", Message::RefreshShopItemStats}}) {
        SCOPED_TRACE(c.call);
        // The cases share the rifle and the watcher, so what the last round recorded has to go
        // before anything is compared.
        rifle->calls.clear();
        watcher.received.clear();
        // Cancelled: nothing.
        controller->Reaction(Message::ItemShopOperation, {true, rifle.get(), c.operation, false});
        EXPECT_TRUE(rifle->calls.empty());
        EXPECT_TRUE(watcher.received.empty());

        // The same message as before except for its last flag, which now confirms.
        controller->Reaction(Message::ItemShopOperation, {true, rifle.get(), c.operation, true});
        ASSERT_FALSE(rifle->calls.empty());
        // Only the first call is compared, since a reselection may add further calls to the same
        // list.
        EXPECT_EQ(rifle->calls[0], c.call);
        EXPECT_EQ(controller->DetailedEntity(), rifle.get());
        EXPECT_EQ(controller->entityID, 7);
        ASSERT_FALSE(watcher.received.empty());
        EXPECT_EQ(watcher.received.front().message, c.announced);
        // The refresh closes each operation. For Set and Unlock it is also the first message, so
        // one message may meet both checks.
        EXPECT_EQ(watcher.received.back().message, Message::RefreshShopItemStats);
        EXPECT_EQ(Get<MessageType>(watcher.received.back().parameters, 0), MessageType::Answer);
        EXPECT_TRUE(other->calls.empty());
    }
    // A request of the screen (no leading trues) is not an operation.
    rifle->calls.clear();
    // This form holds the entity, the operation and two texts but no flag, so nothing has been
    // confirmed yet.
    controller->Reaction(Message::ItemShopOperation, {rifle.get(), ItemOperationType::Buy, "title", "text"});
    EXPECT_TRUE(rifle->calls.empty());
}

// The slot of the item operated on decides which rule applies: the stack decides for primary
// entities, the profile for the rest. All four entries begin as Selected, so each Available below
// is the work of a reselection.
TEST_F(ItemShopTest, APrimaryOperationDeselectsOnlyPrimaryEntitiesTheStackDoesNotHold) {
    auto rifle = Shop(1, WeaponSlot::Primary, ItemShopState::Selected);
    auto spare = Shop(2, WeaponSlot::Primary, ItemShopState::Selected);
    auto helmet = Shop(3, WeaponSlot::Helmet, ItemShopState::Selected);
    auto vest = Shop(4, WeaponSlot::Vest, ItemShopState::Selected);
    // The profile uses the spare, but the stack does not hold it; nothing uses the helmet.
    profile->used = {1, 2, 4};
    // The rifle is in slot 0, while asking for the spare gives -1. This is what parts the two,
    // since the profile uses both.
    stack->ids = {1};
    Init({rifle.get(), spare.get(), helmet.get(), vest.get()});

    // Unlock only records itself in these entries, so the changes of state come from the
    // reselection alone.
    controller->Reaction(Message::ItemShopOperation, {true, rifle.get(), ItemOperationType::Unlock, true});
    EXPECT_EQ(spare->state, ItemShopState::Available);
    EXPECT_EQ(rifle->state, ItemShopState::Selected);
    // The profile does not use id 3, but a primary operation leaves other slots alone, so the
    // helmet stays selected for now.
    EXPECT_EQ(helmet->state, ItemShopState::Selected);
    EXPECT_EQ(vest->state, ItemShopState::Selected);

    // An operation on another slot deselects what the profile does not use, whatever its slot.
    controller->Reaction(Message::ItemShopOperation, {true, vest.get(), ItemOperationType::Unlock, true});
    // The profile uses 1, 2 and 4. Id 3 is missing, so the helmet goes, while the vest and the
    // rifle stay.
    EXPECT_EQ(helmet->state, ItemShopState::Available);
    EXPECT_EQ(vest->state, ItemShopState::Selected);
    EXPECT_EQ(rifle->state, ItemShopState::Selected);
}

// Each message comes in a form to be ignored and a form to be acted on, and the ignored one is
// sent first so that the record is still empty when it is checked.
TEST_F(ItemShopTest, StackRequestsAndRefreshesOfTheDetailedEntity) {
    auto rifle = Shop(7, WeaponSlot::Primary, ItemShopState::Priced);
    Init({rifle.get()});
    // With a leading true this is an answer and not a request, so the controller stays silent.
    controller->Reaction(Message::AddToStackNew, {true, 7});
    EXPECT_TRUE(watcher.received.empty());
    controller->Reaction(Message::AddToStackNew, {});
    ASSERT_EQ(watcher.received.size(), 1u);
    // The empty request is answered for the detailed entity: its id 7, its type and a true, the
    // flag that also marked the ignored message.
    EXPECT_EQ(Get<int>(watcher.received[0].parameters, 0), 7);
    EXPECT_EQ(Get<ItemShopType>(watcher.received[0].parameters, 0), ItemShopType::ItemPrimary);
    EXPECT_TRUE(Get<bool>(watcher.received[0].parameters, 0));

    watcher.received.clear();
    controller->Reaction(Message::RefreshShopItemStats, {MessageType::Answer});
    // Neither an answer nor an empty message refreshes anything; it takes an explicit Request.
    controller->Reaction(Message::RefreshShopItemStats, {});
    EXPECT_TRUE(rifle->calls.empty());
    // The entry is new by the time the request comes, and a congratulating warning is expected
    // along with the status update.
    rifle->isNew = true;
    controller->Reaction(Message::RefreshShopItemStats, {MessageType::Request});
    EXPECT_EQ(rifle->calls, std::vector<std::string>{"SetEntityStatus"});
    ASSERT_EQ(watcher.Count(Message::Warning), 1u);
    EXPECT_EQ(Get<WarningMsg>(watcher.received.back().parameters, 0).icon, "Congratulates");

    // An empty list is logged and must not bring the controller down.
    controller->Reaction(Message::EntitiesInited, {std::vector<IShopEntity*>{}});
    EXPECT_TRUE(log.Contains("[ItemShopController] no Items come to shop window!"));
    // A null item is refused with a log line that names the operation.
    controller->ItemOperation(nullptr, ItemOperationType::Buy);
    EXPECT_TRUE(log.Contains("[ItemShopController] item is empty for Buy process!"));
}

TEST(ItemEntityTest, ItsModelFolderIsItsCustomizationTypeAndItsFieldsRoundTrip) {
    ItemEntity entity;
    entity.title = "Cap";
    entity.id = 12;
    entity.customizeType = CustomizeType::Helmet;
    // The arguments are the minimum, the current value and the maximum, so the setting stands at 3
    // in a range from 0 to 5.
    entity.settings->Set(SettingName::Armor, std::make_shared<Clamper>(0.0f, 3.0f, 5.0f));
    // The folder is the name of the enum value, so renaming a value would also change where models
    // are looked for.
    EXPECT_EQ(entity.Subfolder(), "Helmet");
    EXPECT_EQ(entity.ItemType(), UIItemType::None);

    ItemEntity copy;
    // The copy starts with its default values, so the title, id, type and setting compared below
    // can only have come through the written fields.
    Engine::ReadFields(copy, Engine::WriteFields(entity));
    EXPECT_EQ(copy.Name(), "Cap");
    EXPECT_EQ(copy.ID(), 12);
    EXPECT_EQ(copy.CustomizeType(), CustomizeType::Helmet);
    EXPECT_FLOAT_EQ(copy.Settings()->Item(SettingName::Armor)->current, 3.0f);
}

} // namespace
