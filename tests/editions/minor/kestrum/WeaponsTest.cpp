// The rifle-duel edition's rifles: what a new player owns and uses, the stored flags, the rifle in
// use and a random one, the profile's whole-profile form and its lookups, the choice window's
// toggles, and the weapon model switcher following the collection.

#include "tests/editions/minor/kestrum/KestrumFixture.h"

#include "action/units/models/ModelWeapon.h"
#include "action/weapons/carrier/WeaponModelSwitcher.h"
#include "action/weapons/carrier/WeaponPoint.h"
#include "core/registry/ExtensionsBase.h"
#include "data/DataLookups.h"
#include "data/player/DataResource.h"
#include "data/reference/ReferenceWeapon.h"
#include "editions/minor/kestrum/ItemWeaponKestrum.h"
#include "editions/minor/kestrum/WindowWeaponsKestrum.h"
#include "engine/Assets.h"
#include "engine/Json.h"
#include "tests/support/SourceDir.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasComponents.h"
#include "engine/ui/SelectableComponents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/items/ItemsFactory.h"

#include "engine/Random.h"
#include "tests/editions/minor/MinorTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace Qorv;
using namespace Qorv::KESTRUM;
using Engine::ValueDict;

namespace {

using QorvMinorTest::Dict;

// Turns a missing rifle into text, so a failed comparison prints instead of crashing. Through this
// interface a player's rifle gives its designer id, "weapons.short", although the record's own Id
// is "1".
std::string IdOf(IWeaponEntity* weapon) { return weapon ? weapon->Id() : "<none>"; }

using KestrumWeapons = QorvKestrumTest::KestrumFixture;

// The record ids are the rifles' positions in the designer list, 0 to 2, and the single used one
// comes from the designer's default flag. Owning does not depend on that flag.
TEST_F(KestrumWeapons, ANewPlayerOwnsEveryRifleAndUsesTheDefaultOne) {
    struct Row {
        const char* rifle;
        const char* id;
        bool used;
    };
    for (const Row& row : std::vector<Row>{{"weapons.long", "0", false}, {"weapons.short", "1", true},
                                           {"weapons.marksman", "2", false}}) {
        DataWeapon* record = Record(row.rifle);
        ASSERT_NE(record, nullptr) << row.rifle;
        EXPECT_TRUE(record->Bought()) << row.rifle;
        EXPECT_EQ(record->Used(), row.used) << row.rifle;
        EXPECT_EQ(record->Id(), row.id) << row.rifle;
    }
    EXPECT_EQ(IdOf(Weapons().Current()), "weapons.short");
}

// The rows set the two flags apart from each other, so a mix-up of bought and used would be
// noticed. The last row has neither key and must read as false twice without an error.
TEST_F(KestrumWeapons, TheFlagsKeepTheirStoredFormAndMissingOnesReadAsFalse) {
    struct Row {
        const char* json;
        bool bought, used;
    };
    for (const Row& row : std::vector<Row>{
             {R"({"id": "4", "refId": "weapons.long", "type": 201, "bought": true, "used": false})", true, false},
             {R"({"id": "4", "refId": "weapons.long", "type": 201, "bought": false, "used": true})", false, true},
             {R"({"id": "4", "refId": "weapons.long", "type": 201})", false, false}}) {
        // Cleared per row, so an error is reported with the text that caused it.
        log.Clear();
        auto record = MakeData<DataWeapon>(Dict(row.json));
        EXPECT_EQ(record->Bought(), row.bought) << row.json;
        EXPECT_EQ(record->Used(), row.used) << row.json;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << row.json;
        // Reads what was just written: a flag that is false must survive as well, not fall back to
        // the state of a new player's rifle.
        auto back = MakeData<DataWeapon>(record->Serialize());
        EXPECT_EQ(back->Bought(), row.bought) << row.json;
        EXPECT_EQ(back->Used(), row.used) << row.json;
        EXPECT_EQ(back->Id(), "4");
    }
}

// The collection order is long, short, marksman. Marking the marksman leaves the short rifle
// current because it comes earlier; marking the long one, first of all, takes its place.
TEST_F(KestrumWeapons, CurrentIsTheFirstUsedRifleAndNoneWithoutOne) {
    DataWeapons& weapons = Weapons();
    Record("weapons.marksman")->SetUse(true);
    EXPECT_EQ(IdOf(weapons.Current()), "weapons.short") << "two in use: the first in collection order";
    Record("weapons.long")->SetUse(true);
    EXPECT_EQ(IdOf(weapons.Current()), "weapons.long");
    // With no rifle marked there is no fallback to the default one: the result is null, and
    // callers have to expect it.
    for (const char* rifle : {"weapons.long", "weapons.short", "weapons.marksman"}) Record(rifle)->SetUse(false);
    EXPECT_EQ(weapons.Current(), nullptr);
    EXPECT_TRUE(weapons.Changed()) << "every use change is reported to the collection";
}

TEST_F(KestrumWeapons, RandomDrawsEveryRifleAndNoneFromAnEmptyCollection) {
    // Made without Init, so it holds no records and a draw has nothing to pick from.
    DataWeapons empty;
    EXPECT_EQ(empty.Random(), nullptr);
    std::set<std::string> drawn;
    // With three equally likely rifles, 200 draws miss one with a chance of about 2 in 10^35, so
    // no seed is needed.
    for (int i = 0; i < 200; ++i) drawn.insert(IdOf(Weapons().Random()));
    EXPECT_EQ(drawn, (std::set<std::string>{"weapons.long", "weapons.short", "weapons.marksman"}));
}

// Goes through a purchase twice from the same starting state, once with enough gold and once
// without, and watches the flag, the balance and the collection's change mark.
TEST_F(KestrumWeapons, BuyingPaysTheRiflesPriceOrChangesNothing) {
    // The long rifle costs 30 gold; the player holds 40, then 10 after the first purchase.
    SetRifles(R"({"items": [{"id": "weapons.long", "type": 201, "template": "Long",
        "price": {"resourceType": 1, "resourceId": "resources.gold", "amount": 30.0}}]})");
    // The designer price must be in place before this. The text has no rifles, yet a record is
    // expected right after it: loading a profile also adds the designer rifles it does not
    // mention.
    profile->Deserealize(Dict(R"({"resources": {"items": [{"id": "0", "refId": "resources.gold", "type": 1, "value": 40.0}]}})"));
    DataWeapon* record = profile->Weapons().GetItem<DataWeapon>("weapons.long");
    ASSERT_NE(record, nullptr);
    // Rifles start as owned, so ownership has to be taken away before there is anything to buy.
    record->SetBought(false);
    EXPECT_TRUE(record->Buy(profile));
    EXPECT_TRUE(record->Bought());
    auto* gold = profile->GetDatas(ReferenceType::Resources)->GetItem<DataResource>("resources.gold");
    ASSERT_NE(gold, nullptr);
    // 40 held less the price of 30 leaves 10, which is too little for the second purchase.
    EXPECT_DOUBLE_EQ(gold->Value(), 10.0);
    record->SetBought(false);
    // Clears the mark after the flag was reset, so a mark found below could come only from the
    // refused purchase.
    profile->Weapons().SetChanged(false);
    EXPECT_FALSE(record->Buy(profile)) << "10 gold left";
    EXPECT_FALSE(record->Bought());
    EXPECT_FALSE(profile->Weapons().Changed());
}

// Calls the payment's answer directly, without a price or a balance, to separate it from the
// buying above.
TEST_F(KestrumWeapons, OnlyAPaymentThatWentThroughMakesARifleOwned) {
    DataWeapon* record = Record("weapons.long");
    record->SetBought(false);
    // Must follow the reset of the flag, which counts as a change of its own.
    Weapons().SetChanged(false);
    record->OnPay(false);
    EXPECT_FALSE(record->Bought());
    EXPECT_FALSE(Weapons().Changed()) << "a failed payment changes nothing";
    record->OnPay(true);
    EXPECT_TRUE(record->Bought());
    EXPECT_TRUE(Weapons().Changed());
}

// Covers three ways to the same rifles: the global lookup by kind, the profile's list of
// collections and the stored form. The first two are compared by address, so a copy would fail.
TEST_F(KestrumWeapons, TheProfileKeepsTheRiflesUnderTheirKeyAndAnswersForThem) {
    // Called for its effect: it makes the three records, which the stored form is expected to
    // contain.
    Weapons();
    EXPECT_EQ(ExtensionsBase::GetDatas<DataWeapons>(ReferenceType::Weapons), &profile->Weapons());
    const std::vector<DataCollection*>& order = profile->Collections();
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.back(), &profile->Weapons()) << "the rifles load and save after the shared collections";
    ValueDict whole = profile->Serialize();
    const Engine::Value* stored = whole.Find("weapons");
    ASSERT_TRUE(stored && stored->AsDict());
    const Engine::Value* items = stored->AsDict()->Find("items");
    ASSERT_TRUE(items && items->AsList());
    EXPECT_EQ(items->AsList()->size(), 3u);

    // The container's lookups.
    EXPECT_EQ(container->GetRefs(ReferenceType::Weapons), container->weapons.get());
    EXPECT_EQ(container->GetRefs(ReferenceType::Ranks), container->ranks.get());
    EXPECT_EQ(container->GetRefs(ReferenceType::Scenes), container->scenes.get());
    EXPECT_EQ(container->GetRefs(ReferenceType::Cubes), nullptr);
}

// The text differs from a new player's state on purpose: the long rifle is in use instead of the
// default short one, and the short one is not owned. Results that match the text therefore come
// from loading and not from the defaults.
TEST_F(KestrumWeapons, AnOlderWholeProfileLoadsTheRiflesAndAnnouncesTheProfile) {
    QorvTest::BusWatcher heard;
    profile->AddSubscriber(&heard);
    profile->Deserealize(Dict(R"({"weapons": {"items": [
        {"id": "0", "refId": "weapons.long", "type": 201, "bought": true, "used": true},
        {"id": "1", "refId": "weapons.short", "type": 201, "bought": false, "used": false}]}})"));
    EXPECT_EQ(heard.Count(Message::ProfileLoaded), 1u);
    EXPECT_EQ(IdOf(profile->Weapons().Current()), "weapons.long");
    EXPECT_FALSE(profile->Weapons().GetItem<DataWeapon>("weapons.short")->Bought());
    EXPECT_TRUE(profile->Weapons().Contains("weapons.marksman")) << "a rifle new to the file is added, owned";
    profile->Weapons().GetItem<DataWeapon>("weapons.short")->SetUse(true);
    EXPECT_TRUE(profile->Changed()) << "the profile hears the collection's changes";
    // The watcher is a local, and the profile outlives it until the fixture goes down.
    profile->RemoveSubscriber(&heard);
}

// The choice window on a canvas, its items made by the items factory from the shipped template.
class RifleChoice : public QorvKestrumTest::KestrumFixture {
protected:
    // Wires the window by hand. Its object stays inactive until the list root and the toggle group
    // are set, so the window first becomes active with its fields complete.
    void SetUp() override {
        // The item template is taken from the shipped assets and not from the test's. The base
        // fixture saved the earlier root before this and still restores it.
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
        Engine::UI::RegisterCanvasComponents();
        Engine::UI::RegisterSelectableComponents();
        Create<UI::ItemsFactory>("ItemsFactory");
        Engine::SceneObject* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<Engine::UI::RectTransform>();
        canvas->AddComponent<Engine::UI::Canvas>();
        Engine::SceneObject* object = world.CreateObject("WindowWeapons", canvas);
        object->SetActive(false);
        object->AddComponent<Engine::UI::RectTransform>();
        group = object->AddComponent<Engine::UI::ToggleGroup>();
        window = object->AddComponent<WindowWeaponsKestrum>();
        // Keeps the window from hiding itself when it starts, as the tests drive AfterShow
        // themselves.
        window->hideOnStart = false;
        Engine::SceneObject* list = world.CreateObject("Root", object);
        window->root.Reset(list->AddComponent<Engine::UI::RectTransform>());
        window->toggleGroup.Reset(group);
        object->SetActive(true);
        // This call also makes the records. The change counter is added afterwards, so creating
        // them is not counted.
        Weapons().SetChanged(false);
        Weapons().OnChangedCollection.Add([this] { ++changes; });
    }

    // Read anew when needed: AfterShow makes the items again, and toggles collected before it must
    // not be used after it.
    std::vector<Engine::UI::Toggle*> Toggles() const {
        std::vector<Engine::UI::Toggle*> out;
        for (UI::IUIItem* item : window->Items())
            out.push_back(dynamic_cast<ItemWeaponKestrum*>(item)->toggle.Get());
        return out;
    }

    Engine::UI::ToggleGroup* group = nullptr;
    WindowWeaponsKestrum* window = nullptr;
    int changes = 0;
};

// Setting the toggles to match the records must not be taken for a choice by the player. The first
// part checks that opening leaves the data alone, the second that a real choice writes to both the
// old and the new rifle.
TEST_F(RifleChoice, ShowingTheRiflesWritesNothingAndAChoiceMovesTheUse) {
    window->AfterShow({});
    Step();
    std::vector<Engine::UI::Toggle*> toggles = Toggles();
    ASSERT_EQ(toggles.size(), 3u);
    for (Engine::UI::Toggle* toggle : toggles) ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_FALSE(toggles[2]->IsOn());
    EXPECT_EQ(changes, 0) << "opening the window changes no record";
    EXPECT_FALSE(Weapons().Changed());

    // One call causes two writes: the group switches the second toggle off, which frees the short
    // rifle, and the third toggle marks the marksman.
    toggles[2]->SetIsOn(true);
    EXPECT_FALSE(toggles[1]->IsOn());
    EXPECT_TRUE(Record("weapons.marksman")->Used());
    EXPECT_FALSE(Record("weapons.short")->Used()) << "the group switched the old choice off";
    EXPECT_EQ(IdOf(Weapons().Current()), "weapons.marksman");
    EXPECT_TRUE(Weapons().Changed());

    // A second show makes the items again, one per rifle.
    window->AfterShow({});
    Step();
    // Still three and not six: the items of the first show are replaced, and the choice is read
    // back from the records.
    EXPECT_EQ(window->Items().size(), 3u);
    EXPECT_TRUE(Toggles()[2]->IsOn());
}

// The toggle sits on an object of its own, so it can survive the item that listens to it.
TEST_F(RifleChoice, AToggleThatOutlivesItsItemWritesNoRecord) {
    Engine::SceneObject* holder = world.CreateObject("Toggle");
    auto* toggle = holder->AddComponent<Engine::UI::Toggle>();
    Engine::SceneObject* object = world.CreateObject("Item");
    auto* item = object->AddComponent<ItemWeaponKestrum>();
    item->toggle.Reset(toggle);
    // Ties the item to the long rifle, which is not in use, so switching the toggle on later would
    // be a real change.
    item->Initialize({Record("weapons.long")});
    world.Destroy(object);
    // The step lets the destruction finish before the toggle is used.
    Step();
    // If the item's listener were still attached, this would mark the long rifle as used.
    toggle->SetIsOn(true);
    EXPECT_FALSE(Record("weapons.long")->Used());
    EXPECT_EQ(changes, 0);
}

// A hangar: a switcher with an assault-rifle point and a rifle point among its descendants.
class RifleModels : public QorvKestrumTest::KestrumFixture {
protected:
    // The hangar stays inactive until its two points and the player's records exist, so the
    // switcher finds both when it starts.
    void SetUp() override {
        Engine::SceneObject* hangar = world.CreateObject("Hangar");
        hangar->SetActive(false);
        switcher = hangar->AddComponent<WeaponModelSwitcher>();
        switcher->modelsPath = "Models/Rifles";
        assault = Point(hangar, "AssaultPoint", WeaponClass::AssaultRifle);
        rifle = Point(hangar, "RiflePoint", WeaponClass::Rifle);
        Weapons();
        hangar->SetActive(true);
        // Early enough to hear the first model, since that one is made in the first step of a
        // test.
        switcher->AddSubscriber(&heard);
    }
    // The watcher belongs to this fixture and is destroyed before the base fixture's world, so the
    // switcher must let go of it first.
    void TearDown() override { switcher->RemoveSubscriber(&heard); }

    // The weapon class decides which point a model hangs at; the two points of the hangar differ
    // in nothing else but their names.
    Engine::SceneObject* Point(Engine::SceneObject* parent, const std::string& name, WeaponClass weaponClass) {
        Engine::SceneObject* object = world.CreateObject(name, parent);
        auto* point = object->AddComponent<WeaponPoint>();
        point->weaponClass = weaponClass;
        point->pointType = ModelPointType::Shop;
        return object;
    }
    // Joins the model's name and its parent's, so one comparison checks both which model is shown
    // and where.
    std::string Shown(WeaponSlot slot) const {
        Model* model = switcher->ModelOf(slot);
        return model ? model->Owner()->Name() + " at " + model->Owner()->Parent()->Name() : "<none>";
    }

    WeaponModelSwitcher* switcher = nullptr;
    Engine::SceneObject* assault = nullptr;
    Engine::SceneObject* rifle = nullptr;
    QorvTest::BusWatcher heard;
};

// Between the two writes of a choice no rifle is in use. The switcher hears that moment too and
// must keep the old model, without removing it or logging an error.
TEST_F(RifleModels, TheSwitcherShowsTheRifleInUseAndFollowsEveryChoice) {
    Step();
    EXPECT_EQ(Shown(WeaponSlot::Primary), "ShortModel at AssaultPoint");

    // The choice goes through the records as the window's toggles write them: old off, new on.
    Record("weapons.short")->SetUse(false);
    EXPECT_EQ(Shown(WeaponSlot::Primary), "ShortModel at AssaultPoint") << "no rifle in use: the model stays";
    // No step follows before the check, so the new model is in place as soon as the record
    // changes.
    Record("weapons.marksman")->SetUse(true);
    EXPECT_EQ(Shown(WeaponSlot::Primary), "MarksmanModel at RiflePoint");
    EXPECT_EQ(heard.Count(Message::ModelInstantiated), 2u) << "at the start and at the new rifle";
    Step();
    // Counted after a step, when the replaced model has left the hangar. Both points are summed
    // because the two rifles hang at different ones.
    EXPECT_EQ(assault->ChildCount() + rifle->ChildCount(), 1u) << "one model per slot: the old one went";
    EXPECT_FALSE(log.Contains("Weapon entity is null!")) << "the moment without a rifle in use is no error";
    EXPECT_FALSE(log.Contains("is not found"));
}

// Uses a weapon outside the player's collection and hands it straight to the switcher, so slot and
// point can be checked apart from the rifle in use.
TEST_F(RifleModels, EachSlotHasItsModelAndAClassWithoutAPointHangsAtTheAssaultPoint) {
    Step();
    // A pistol's class has no point of its own.
    auto pistol = MakeReference<ReferenceWeapon>(nullptr);
    // Slot 2 differs from the rifles' slot 1, so the pistol must not replace the rifle. Class 9
    // matches neither point, which leads to the assault point.
    ValueDict fields = Dict(R"({"id": "weapons.pistol", "template": "Pistol", "weaponSlot": 2, "weaponClass": 9})");
    EXPECT_EQ(Engine::ReadFields(*pistol, fields), 0u);
    // The cast passes the pointer as the weapon interface instead of the concrete reference type.
    switcher->SetModel({static_cast<IWeaponEntity*>(pistol.get())});
    EXPECT_EQ(Shown(WeaponSlot::Secondary), "PistolModel at AssaultPoint");
    EXPECT_EQ(Shown(WeaponSlot::Primary), "ShortModel at AssaultPoint") << "the primary model stays";

    // Without points a model hangs under the switcher as a shop model.
    Engine::SceneObject* bare = world.CreateObject("Bare");
    auto* plain = bare->AddComponent<WeaponModelSwitcher>();
    plain->modelsPath = "Models/Rifles";
    plain->message = Message::WeaponChase;
    IModel* model = plain->SetModel({static_cast<IWeaponEntity*>(pistol.get())});
    ASSERT_NE(model, nullptr);
    // With no point below the switcher, its own object becomes the parent, so a model is still
    // shown.
    EXPECT_EQ(model->Transform()->Parent(), bare);
    // A number is no weapon: the result is null and an error is logged, unlike the silent moment
    // without a rifle in use.
    EXPECT_EQ(plain->SetModel({7}), nullptr);
    EXPECT_TRUE(log.Contains("Weapon entity is null!", Engine::LogLevel::Error));
}

} // namespace
