// The hangar: the guns window's stack places, the slot selectors (lock, equip, waiting), the
// weapon choice kept per unit and slot, the parameter bars and the equipment rows.

#include "tests/editions/shooter/ShooterFixture.h"

#include "action/match/shop/ShopEntity.h"
#include "action/units/contracts/ICustomizationSlot.h"
#include "action/weapons/stack/StackController.h"
#include "core/types/Page.h"
#include "data/profile/SaveKey.h"
#include "data/settings/SettingName.h"
#include "editions/shooter/hangar/ItemSelector.h"
#include "editions/shooter/hangar/PlayerParameter.h"
#include "editions/shooter/hangar/WeaponToggleContainer.h"
#include "editions/shooter/hangar/WindowEquipment.h"
#include "editions/shooter/hangar/WindowGuns.h"
#include "editions/shooter/hangar/WindowZindle.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/controls/ToggleReactor.h"

namespace QorvShooterTest {
namespace {

using Qorv::ItemShopState;
using Qorv::ItemShopType;
using Qorv::Message;
using Qorv::MessageParameters;
using Qorv::Page;
using Qorv::UI::ItemSelector;

// Tests the hangar's windows against a router, an items factory and, where weapons matter, an
// armoury with a stack. The order is: add the entities, make the armoury with its stack, then open
// the window, because the selectors take their weapons from both. Results are read from the
// selectors, from the state of the shop entities and from the stack, which have to agree after a
// change.
class Hangar : public ShooterFixture {
protected:
    Hangar() {
        MakeRouter();
        MakeItemsFactory();
    }
    /// Primary weapons 1, 2 and 3 and the empty item, owned as states gives them.
    void Weapons(ItemShopState one, ItemShopState two, ItemShopState three) {
        // The empty item is a real entity with id -1. A stack place holding -1 therefore shows
        // this entity, not a null.
        AddEntity(-1, ItemShopType::ItemEmpty, ItemShopState::Available, 0);
        AddEntity(1, ItemShopType::ItemPrimary, one);
        AddEntity(2, ItemShopType::ItemPrimary, two);
        AddEntity(3, ItemShopType::ItemPrimary, three);
    }
    /// The guns window with a selector per place, shown and started.
    Qorv::UI::WindowGuns* Guns(int places) {
        auto* window = Make<Qorv::UI::WindowGuns>("Guns");
        // The page, the number of places and the scroller are set before the first Step starts the
        // window. The page request then shows it, and the two further frames let the new selectors
        // start before a test reads them.
        window->pages = {Page::Equipment};
        window->slotsCount = places;
        window->gunsScroller = UIObject("Scroller", window->Owner());
        Step();
        Send(Message::RequestPage, MessageParameters(Page::Equipment));
        Step(2);
        return window;
    }
    // Gives null when the place holds something other than an item selector, which the first test
    // checks before it goes further.
    ItemSelector* Place(Qorv::UI::WindowGuns* window, int index) {
        return dynamic_cast<ItemSelector*>(window->Slot(index));
    }
    // Looks an entity up by id in the fixture's shop list, and gives null for an unknown id. The
    // pointer belongs to that list.
    Qorv::IShopEntity* Entity(int id) const {
        for (const auto& entity : shop)
            if (entity->ID() == id) return entity.get();
        return nullptr;
    }
};

// With the stack {1, 2, -1}, the places get the ids 0 to 2 and show weapon 1, weapon 2 and the
// empty item. A second Fill must leave three selectors, not six.
TEST_F(Hangar, TheGunsWindowMakesOneSelectorAStackPlaceAndReplacesThem) {
    Weapons(ItemShopState::Selected, ItemShopState::Available, ItemShopState::Available);
    MakeArmoury(3, {1, 2, -1});
    auto* window = Guns(3);
    ASSERT_EQ(window->SlotsMade(), 3u);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(Place(window, i), nullptr);
        EXPECT_EQ(Place(window, i)->ID(), i);
        EXPECT_TRUE(Place(window, i)->isStacked);
        EXPECT_EQ(Place(window, i)->itemType, ItemShopType::ItemPrimary);
    }
    EXPECT_EQ(Place(window, 1)->CurrentEntity(), Entity(2));
    EXPECT_EQ(Place(window, 2)->CurrentEntity(), Entity(-1));
    window->Fill();
    Step(2);
    size_t alive = 0;
    // A row that has been replaced may still be listed as a child, so rows marked as being
    // destroyed are left out of the count.
    for (Engine::SceneObject* row : window->gunsScroller.Get()->Children()) alive += !row->IsDestroying();
    EXPECT_EQ(alive, 3u);
}

// The stack is filled from the front, so a place is locked if some place before it is empty; being
// empty itself does not lock it. For {1, -1, 3} the second place stays open to be filled and the
// third is locked, though it holds a weapon. For {1, 2, -1} nothing is locked.
TEST_F(Hangar, APlaceIsLockedWhileAnEarlierOneIsEmpty) {
    struct Case {
        std::vector<int32_t> stack;
        std::vector<bool> locked;
    };
    for (const Case& c : {Case{{1, 2, 3}, {false, false, false}}, Case{{1, -1, 3}, {false, false, true}},
                          Case{{-1, 2, 3}, {false, true, true}}, Case{{1, 2, -1}, {false, false, false}}}) {
        SCOPED_TRACE(::testing::PrintToString(c.stack));
        // Each case needs a new world. Settings outlive a restart, so they are deleted as well, or
        // the stack of one case could reach the next, and the router and factory are made again.
        Restart();
        Engine::Settings::Current().DeleteAll();
        MakeRouter();
        MakeItemsFactory();
        Weapons(ItemShopState::Available, ItemShopState::Available, ItemShopState::Available);
        MakeArmoury(3, c.stack);
        auto* window = Guns(3);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            ItemSelector* place = Place(window, i);
            EXPECT_EQ(place->Locked(), c.locked[static_cast<size_t>(i)]);
            // The lock has to be visible and effective: the lock element is shown and the button
            // refuses clicks exactly when the place is locked.
            EXPECT_EQ(place->lockElement.Get()->ActiveSelf(), c.locked[static_cast<size_t>(i)]);
            EXPECT_EQ(place->Owner()->GetComponent<Engine::UI::Button>()->Interactable(), !c.locked[static_cast<size_t>(i)]);
        }
    }
}

// A click puts a selector into waiting, and the next ItemChange ends that wait whether or not the
// weapon is accepted. The steps cover no wait, a refused weapon, an accepted one, and a wait that
// is called off.
TEST_F(Hangar, OnlyTheWaitingSelectorEquipsAndOnlyAnOwnedWeaponThatIsNotInUse) {
    Weapons(ItemShopState::Selected, ItemShopState::Selected, ItemShopState::Available);
    MakeArmoury(3, {1, 2, -1});
    auto* window = Guns(3);
    ItemSelector* first = Place(window, 0);
    ItemSelector* second = Place(window, 1);
    // Not waiting: nothing changes.
    Send(Message::ItemChange, MessageParameters(static_cast<Engine::Object*>(dynamic_cast<Qorv::ShopEntity*>(Entity(3))), 0));
    EXPECT_EQ(first->CurrentEntity(), Entity(1));
    // Waiting, but the weapon is in use elsewhere (Selected): nothing changes, the wait ends.
    first->OnClick();
    EXPECT_TRUE(first->IsActiveSelection());
    EXPECT_TRUE(first->selectionBorder.Get()->Owner()->ActiveSelf());
    Send(Message::ItemChange, MessageParameters(static_cast<Engine::Object*>(dynamic_cast<Qorv::ShopEntity*>(Entity(2))), 0));
    EXPECT_EQ(first->CurrentEntity(), Entity(1));
    EXPECT_FALSE(first->IsActiveSelection());
    EXPECT_FALSE(first->selectionBorder.Get()->Owner()->ActiveSelf());
    // Waiting and owned: equipped in the waiting place only.
    first->OnClick();
    Send(Message::ItemChange, MessageParameters(static_cast<Engine::Object*>(dynamic_cast<Qorv::ShopEntity*>(Entity(3))), 0));
    EXPECT_EQ(first->CurrentEntity(), Entity(3));
    EXPECT_EQ(second->CurrentEntity(), Entity(2));
    // A swap has two sides: weapon 3 becomes Selected and the displaced weapon 1 goes back to
    // Available. Without the second, weapon 1 would count as in use and could not be equipped
    // again. The stack follows as {3, 2, -1}.
    EXPECT_EQ(Entity(3)->State(), ItemShopState::Selected);
    EXPECT_EQ(Entity(1)->State(), ItemShopState::Available);
    EXPECT_EQ(stack->GetWeaponIDList(), (std::vector<int32_t>{3, 2, -1}));
    // The back key ends a wait.
    second->OnClick();
    Send(Message::CancelPage);
    EXPECT_FALSE(second->IsActiveSelection());
}

// ---- the weapon choice per unit ----

class WeaponChoice : public Hangar {
protected:
    // Builds a container with three toggles under its own object, so valid choices are 0 to 2. The
    // key, the slot and the message are set before the two frames in which the container starts,
    // finds its toggles and restores the stored choice.
    Qorv::UI::WeaponToggleContainer* MakeChoice() {
        auto* container = Make<Qorv::UI::WeaponToggleContainer>("Choice");
        container->saveKey = Qorv::SaveKey::Weapon;
        container->slot = Qorv::WeaponSlot::Primary;
        container->message = Message::WeaponChase;
        for (int i = 0; i < 3; ++i) {
            auto* toggle = Make<Engine::UI::Toggle>("Toggle" + std::to_string(i), container->Owner());
            toggle->Owner()->AddComponent<Qorv::UI::ToggleReactor>();
            Qorv::UI::ToggleReactor* reactor = toggle->Owner()->GetComponent<Qorv::UI::ToggleReactor>();
            // Connects each toggle to its reactor by hand. Switching off is passed over, otherwise
            // the toggle that loses the choice would report itself as chosen too. The plain
            // pointer holds because both components sit on the same object.
            toggle->OnValueChanged().AddListener([reactor](bool on) {
                if (on) reactor->Select();
            });
        }
        Step(2);
        return container;
    }
    static void Choose(Qorv::UI::WeaponToggleContainer* container, int index) {
        container->toggles[static_cast<size_t>(index)].Get()->SetIsOn(true);
    }
    // Announces a change of unit, the message on which the container loads that unit's stored
    // choice. The frames give it time to settle.
    void ChooseUnit(int unit) {
        Send(Message::ZindleChase, MessageParameters(unit));
        Step(2);
    }
};

// Unit 0 chooses 2 and unit 1 then chooses 1. After the restart the container opens on unit 0 with
// 2, goes to 1 for unit 1, and back to 2 for unit 0, so neither choice has overwritten the other.
TEST_F(WeaponChoice, EachUnitKeepsItsOwnChoiceForTheSlotAcrossARestart) {
    auto* container = MakeChoice();
    Choose(container, 2);
    ChooseUnit(1);
    EXPECT_EQ(container->current, 2) << "a unit that chose nothing yet starts from the choice on screen";
    Choose(container, 1);
    // The unit's number is part of the key, here 1 against the 0 in the next test. Changing this
    // format would lose the choices already stored.
    EXPECT_TRUE(Engine::Settings::Current().HasKey("_Unit_1_Weapon_1_Weapon"));
    const MessageParameters chosen = watcher.All(Message::WeaponChase).back();
    EXPECT_EQ(Qorv::ExtensionMethods::Get<int>(chosen, 0), 1);
    EXPECT_EQ(Qorv::ExtensionMethods::Get<Qorv::WeaponSlot>(chosen, 0), Qorv::WeaponSlot::Primary);
    Restart();
    MakeRouter();
    // The restart took the old container with its world, so the pointer is set to a new one before
    // it is used again.
    container = MakeChoice();
    EXPECT_EQ(container->current, 2);
    ChooseUnit(1);
    EXPECT_EQ(container->current, 1);
    ChooseUnit(0);
    EXPECT_EQ(container->current, 2);
}

// The choice 7 is written before the container starts, since that is when it is read. With three
// toggles it is out of range, so the container falls back to 0 and stores that value, which keeps
// the bad one from coming back on the next start.
TEST_F(WeaponChoice, AStoredChoiceOutsideTheListFallsBackToTheFirstWithOneWarning) {
    Engine::Settings::Current().SetInt("_Unit_0_Weapon_1_Weapon", 7);
    auto* container = MakeChoice();
    EXPECT_EQ(container->current, 0);
    EXPECT_EQ(Engine::Settings::Current().GetInt("_Unit_0_Weapon_1_Weapon"), 0);
    size_t warnings = 0;
    for (const auto& entry : log.Entries())
        warnings += entry.level == Engine::LogLevel::Warning && entry.text.find("stored choice 7") != std::string::npos;
    EXPECT_EQ(warnings, 1u);
}

// ---- the parameter bars ----

TEST_F(Hangar, AParameterBarShowsWholeNumbersAndFillsTheirShare) {
    struct Case {
        Qorv::SettingName setting;
        float current, maximum;
        const char* shown;
        const char* max;
        float fill;
    };
    for (const Case& c : {Case{Qorv::SettingName::Speed, 7.9f, 12.2f, "7", "12", 7.0f / 12.0f},
                          Case{Qorv::SettingName::HP, 50.5f, 100.0f, "50%", "100", 0.5f},
                          Case{Qorv::SettingName::Speed, 3.0f, 0.0f, "3", "0", 0.0f}}) {
        SCOPED_TRACE(ToString(c.setting));
        auto* bar = Make<Qorv::UI::PlayerParameter>("Bar");
        bar->setting = c.setting;
        bar->valueCurrent = Make<Engine::UI::Text>("Current", bar->Owner());
        bar->valueMax = Make<Engine::UI::Text>("Max", bar->Owner());
        bar->filler = Make<Engine::UI::Image>("Fill", bar->Owner());
        Step();
        // A change of some other setting goes first, while the texts are still empty, so a bar
        // that ignored the setting's name would be caught here.
        Send(Message::ParameterChanged, MessageParameters(Qorv::SettingName::Damage, 1.0f, 2.0f));
        EXPECT_EQ(bar->valueCurrent.Get()->GetText(), "") << "another setting";
        Send(Message::ParameterChanged, MessageParameters(c.setting, c.current, c.maximum));
        EXPECT_EQ(bar->valueCurrent.Get()->GetText(), c.shown);
        EXPECT_EQ(bar->valueMax.Get()->GetText(), c.max);
        EXPECT_FLOAT_EQ(bar->filler.Get()->FillAmount(), c.fill);
        // Removes the bar before the next case, so that there is a single listener at a time.
        world->Destroy(bar->Owner());
        Step();
    }
}

// ---- the equipment rows ----

class Slot : public Engine::Object, public Qorv::ICustomizationSlot {
public:
    // Counts the calls of Randomize, the one thing the test needs from a slot. The other methods
    // return empty values, so the window has to cope with a slot that has no current item and no
    // items.
    int randomized = 0;
    Qorv::ICustomizationItem* CurrentItem() const override { return nullptr; }
    Qorv::CustomizeType Parameter() const override { return {}; }
    std::vector<Qorv::ICustomizationItem*> Items() const override { return {}; }
    void Next(int) override {}
    void Randomize() override { ++randomized; }
    void Load() override {}
};

// The second message repeats two slots and adds one, and the result is three rows, not five: the
// list is replaced, not extended.
TEST_F(Hangar, TheEquipmentWindowMakesARowASlotAndDressesThemAtRandom) {
    auto* window = Make<Qorv::UI::WindowEquipment>("Equipment");
    window->pages = {Page::Equipment};
    window->content = UIObject("Content", window->Owner());
    Step();
    std::vector<std::unique_ptr<Slot>> slots;
    for (int i = 0; i < 3; ++i) slots.push_back(std::make_unique<Slot>());
    Send(Message::ItemsInited, MessageParameters(std::vector<Qorv::ICustomizationSlot*>{slots[0].get(), slots[1].get()}));
    EXPECT_EQ(window->Items().Count(), 2u);
    Send(Message::ItemsInited, MessageParameters(std::vector<Qorv::ICustomizationSlot*>{slots[0].get(), slots[1].get(),
                                                                                          slots[2].get()}));
    // The rows of the first message need a frame to leave the content object before its children
    // are counted.
    Step();
    EXPECT_EQ(window->Items().Count(), 3u);
    EXPECT_EQ(window->content.Get()->Children().size(), 3u);
    window->OnRandomClick();
    for (const auto& slot : slots) EXPECT_EQ(slot->randomized, 1);
    // The slot is destroyed while the window still has a row for it. The next random click must
    // notice this and go on to the slots behind it, which is why the third slot is the one
    // checked.
    slots[1].reset();
    window->OnRandomClick();
    EXPECT_EQ(slots[2]->randomized, 2) << "a slot that went is passed over";
}

} // namespace
} // namespace QorvShooterTest

namespace QorvShooterTest {
namespace {

// The window opens on EntitiesInited rather than on a page request, and builds its rows anew on
// each show. Going through it twice shows that rows and toggles do not pile up and that the chosen
// unit survives the rebuild.
TEST_F(Hangar, TheUnitsWindowShowsOnTheEntitiesAndMakesARowAUnitOnEachShow) {
    auto* window = Make<Qorv::UI::WindowZindle>("Units");
    window->pages = {Page::Equipment};
    window->dynamic = true;
    window->unitsPath = "arena/Entities/Units";
    window->root = UIObject("Root", window->Owner());
    // The toggle container sits on the object that receives the rows, so old and new toggles can
    // be below it for a moment. It must collect just the new ones, two on both shows.
    auto* choice = window->root.Get()->AddComponent<Qorv::UI::ToggleContainer>();
    choice->saveKey = Qorv::SaveKey::Unit;
    window->toggleContainer = choice;
    Step();
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        // Emptied on each turn so that InitSlots is counted for this show alone.
        watcher.Clear();
        Send(Message::EntitiesInited);
        Step();
        EXPECT_TRUE(window->OnScreen());
        EXPECT_EQ(window->Rows().Count(), 2u) << "the ranger and the scout";
        EXPECT_EQ(watcher.Count(Message::InitSlots), 1u);
        EXPECT_EQ(choice->toggles.size(), 2u) << "the new rows' toggles, not those going away";
        // The first show chooses index 1, and the second must restore it on rows that did not
        // exist when the choice was made.
        if (show == 0) choice->toggles[1].Get()->SetIsOn(true);
        else EXPECT_EQ(choice->current, 1) << "the choice of the last show";
        // Going to another page hides the window, so that the next EntitiesInited is a true second
        // show.
        Send(Message::RequestPage, MessageParameters(Page::Base));
        Step();
    }
    size_t alive = 0;
    for (Engine::SceneObject* row : window->root.Get()->Children()) alive += !row->IsDestroying();
    EXPECT_EQ(alive, 2u);
}

} // namespace
} // namespace QorvShooterTest
