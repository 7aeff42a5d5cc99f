#include "tests/ui/UiTestFixture.h"

#include "data/contracts/IUnitEntity.h"
#include "data/settings/Clamper.h"
#include "data/settings/Settings.h"
#include "engine/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasComponents.h"
#include "engine/ui/SelectableComponents.h"
#include "tests/core/CoreFixture.h"
#include "ui/UIComponents.h"
#include "ui/items/ItemSetting.h"
#include "ui/shop/WindowStore.h"
#include "ui/shop/WindowTabs.h"
#include "ui/shop/WindowUnitInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace QorvUiTest {

using namespace Qorv::UI;
using Qorv::ItemShopType;
using Qorv::Message;
using Qorv::MessageParameters;
using Qorv::Page;
using Qorv::SettingName;
using Qorv::ExtensionMethods::Get;

namespace {

/// The shop window's side of the tabs: on TabShopSelect it collapses every tab, keeps the clicked
/// tab's category as its filter and opens the clicked tab.
class TabbedShop : public Engine::Object, public Qorv::ISubscriber {
public:
    // Plain pointers to tabs that belong to scene objects; the list is filled before the first
    // tap.
    std::vector<IShopTabs*> tabs;
    // Starts on a value that no tab in these tests carries, so any other value shows that a
    // message arrived.
    ItemShopType filter = ItemShopType::ItemEmpty;
    std::string Description() const override { return "shop"; }
    void SetDescription(const std::string&) override {}
    void Reaction(Message message, const MessageParameters& parameters) override {
        if (message != Message::TabShopSelect) return;
        // All tabs are collapsed before the clicked one opens. In the reverse order the clicked
        // tab would be painted back to its base colour.
        for (IShopTabs* tab : tabs) tab->Collapse();
        // Both reads use index 0 although the message carries a category and a tab, so the index
        // counts among the parameters of the requested type.
        filter = Get<ItemShopType>(parameters, 0);
        // A message that carries no tab leaves every tab collapsed.
        if (IShopTabs* clicked = Get<IShopTabs*>(parameters, 0)) clicked->Open();
    }
};

/// A unit or weapon with battle settings.
class Entity : public Engine::Object, public Qorv::IUnitEntity {
public:
    std::string name;
    Qorv::Settings settings;
    // Null means that the entity has no primary weapon, a case the weapon test relies on.
    Entity* weapon = nullptr;

    // Wraps the value in a range from 0 to 100. Adding a setting a second time replaces its value,
    // which is how a test later turns Armor from 3 to 0.
    void Add(SettingName setting, float current) {
        settings.Set(setting, std::make_shared<Qorv::Clamper>(0.0f, current, 100.0f));
    }
    int32_t ID() const override { return 1; }
    std::string Name() const override { return name; }
    std::string Description() const override { return {}; }
    std::string Icon() const override { return {}; }
    Qorv::UIItemType ItemType() const override { return Qorv::UIItemType::ItemUnit; }
    std::string Subfolder() const override { return {}; }
    std::string PrefabBase() const override { return {}; }
    std::string PrefabBattle() const override { return {}; }
    // The type needs its Qorv:: prefix because the method has the same name and hides it inside
    // the class.
    Qorv::Settings* Settings() override { return &settings; }
    IBattleEntity* PrimaryWeapon() override { return weapon; }
};

} // namespace

class ShopTabsTest : public UiFrameworkTest {
protected:
    // The component types are registered first, so they are known before a test builds its objects
    // or loads a template.
    void SetUp() override {
        Engine::UI::RegisterCanvasComponents();
        Engine::UI::RegisterSelectableComponents();
        RegisterUIComponents();
        UI();
        canvas = MakeCanvas("Canvas");
    }

    // Makes a tab of 100 by 60 at the given corner, so a tap at (250, 30) falls inside one placed
    // at x = 200. Category and body image are set while the object is inactive, and the tab first
    // becomes active with both in place.
    WindowTabs& Tab(const std::string& name, ItemShopType type, glm::vec2 at) {
        SceneObject* object = Box(canvas, name, Rect(at.x, at.y, 100, 60));
        object->SetActive(false);
        auto* body = object->AddComponent<Engine::UI::Image>();
        object->AddComponent<Engine::UI::Button>();
        auto* tab = object->AddComponent<WindowTabs>();
        tab->itemType = type;
        tab->bodyImage = body;
        object->SetActive(true);
        return *tab;
    }

    SceneObject* canvas = nullptr;
};

TEST_F(ShopTabsTest, AClickedTabSendsItsCategoryAndTheShopPaintsTheTabs) {
    WindowTabs& helmets = Tab("Helmets", ItemShopType::ItemHelmet, {0, 0});
    WindowTabs& vests = Tab("Vests", ItemShopType::ItemVest, {200, 0});
    TabbedShop shop;
    shop.tabs = {&helmets, &vests};
    QorvTest::BusWatcher watcher;
    // Both subscribers are local variables, so they are taken off the bus at the end of the test,
    // before they are destroyed.
    UI().AddSubscriber(&shop);
    UI().AddSubscriber(&watcher);
    Step();
    ASSERT_NE(vests.TabButton(), nullptr);

    Tap({250, 30});
    ASSERT_EQ(watcher.received.size(), 1u);
    EXPECT_EQ(watcher.received[0].message, Message::TabShopSelect);
    EXPECT_EQ(Get<ItemShopType>(watcher.received[0].parameters, 0), ItemShopType::ItemVest);
    // Fixes the number behind the category as well as its name, so renumbering the enum fails
    // here.
    EXPECT_EQ(static_cast<int>(Get<ItemShopType>(watcher.received[0].parameters, 0)), 5);
    EXPECT_EQ(Get<IShopTabs*>(watcher.received[0].parameters, 0), &vests);
    EXPECT_TRUE(log.Contains("[Window tab] Vests clicked!", Engine::LogLevel::Info));
    EXPECT_EQ(shop.filter, ItemShopType::ItemVest);
    // Yellow for the chosen tab, blue for the others.
    EXPECT_EQ(vests.bodyImage->GetColor(), Engine::UI::Color(1.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(helmets.bodyImage->GetColor(), Engine::UI::Color(0.0f, 0.0f, 1.0f, 1.0f));

    Tap({50, 30});
    EXPECT_EQ(shop.filter, ItemShopType::ItemHelmet);
    // The first tap was checked against literal colours. Here the tabs' own fields are used, to
    // show that the two tabs swapped their roles.
    EXPECT_EQ(helmets.bodyImage->GetColor(), helmets.selectionColor);
    EXPECT_EQ(vests.bodyImage->GetColor(), vests.baseColor);

    // A disabled tab takes no click; a hidden one is gone from the strip.
    vests.SetEnabled(false);
    Tap({250, 30});
    EXPECT_EQ(shop.filter, ItemShopType::ItemHelmet);
    helmets.Show(false);
    EXPECT_FALSE(helmets.Owner()->ActiveSelf());
    EXPECT_EQ(vests.Description(), "[Window tabs] Vests");
    UI().RemoveSubscriber(&shop);
    UI().RemoveSubscriber(&watcher);
}

// Adds a unit window to the tab fixture's canvas and reads its rows back as plain strings.
class UnitInfoTest : public ShopTabsTest {
protected:
    // The key decides whose settings are shown: Unit shows the entity itself with its three sides,
    // while the other key tested, Weapon, shows its primary weapon. All fields are set before the
    // window is activated, and hideOnStart is off so that it does not begin hidden.
    WindowUnitInfo& MakeWindow(Qorv::SaveKey key) {
        SceneObject* object = Box(canvas, "WindowUnitInfo", Rect(0, 0, 600, 800));
        object->SetActive(false);
        auto* window = object->AddComponent<WindowUnitInfo>();
        window->hideOnStart = false;
        window->key = key;
        window->skipSettings = {SettingName::Speed};
        window->title = CreateUIObject(world, "Title", object)->AddComponent<Engine::UI::Text>();
        window->root = CreateUIObject(world, "Rows", object);
        object->SetActive(true);
        return *window;
    }

    // Gives each row as "key=value" in the order of the window's items. An item of another type
    // becomes "?", so it fails a comparison instead of being used as a null pointer.
    static std::vector<std::string> Rows(const WindowUnitInfo& window) {
        std::vector<std::string> out;
        for (IUIItem* item : window.Items()) {
            auto* row = dynamic_cast<ItemSetting*>(item);
            out.push_back(row ? row->key->GetText() + "=" + row->value->GetText() : "?");
        }
        return out;
    }
};

// Of the four settings, Speed is on the skip list and HP is zero, so Damage and Armor remain. With
// the three fixed sides that makes five rows.
TEST_F(UnitInfoTest, TheUnitShowsItsNonZeroSettingsOutsideTheSkipListThenItsThreeSides) {
    Entity unit;
    unit.name = "unit_scout";
    unit.Add(SettingName::Damage, 12.0f);
    unit.Add(SettingName::Speed, 5.0f);
    unit.Add(SettingName::HP, 0.0f);
    unit.Add(SettingName::Armor, 3.0f);
    WindowUnitInfo& window = MakeWindow(Qorv::SaveKey::Unit);
    Step();
    Qorv::ExtensionsBase::Reaction(Qorv::StaticType::UI, Message::EntityUpdated, {static_cast<Qorv::IUnitEntity*>(&unit)});
    EXPECT_EQ(window.title->GetText(), "unit_scout");
    const std::vector<std::string> rows = Rows(window);
    ASSERT_EQ(rows.size(), 5u);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the format of the value open.
    EXPECT_EQ(rows[0].rfind("iDamage=", 0), 0u) << rows[0];
    EXPECT_EQ(rows[1].rfind("iArmor=", 0), 0u) << rows[1];
    EXPECT_EQ(rows[2], "iFront=iBig");
    EXPECT_EQ(rows[3], "iSide=iMedium");
    EXPECT_EQ(rows[4], "iRear=iSmall");
    // The fixed rows stand at indexes 2, 3 and 4 of the list.
    const float height = dynamic_cast<ItemSetting*>(window.Items()[2])->Height();
    for (size_t i = 2; i < 5; ++i)
        EXPECT_FLOAT_EQ(dynamic_cast<ItemSetting*>(window.Items()[i])->RectTransform()->AnchoredPosition().y,
                        -height * static_cast<float>(i));

    // A second update replaces the rows.
    unit.Add(SettingName::Armor, 0.0f);
    Qorv::ExtensionsBase::Reaction(Qorv::StaticType::UI, Message::EntityUpdated, {static_cast<Qorv::IUnitEntity*>(&unit)});
    Step();
    EXPECT_EQ(Rows(window).size(), 4u);
    EXPECT_EQ(window.root->Children().size(), 4u);
}

TEST_F(UnitInfoTest, AnotherKeyShowsThePrimaryWeaponWithoutTheSides) {
    Entity rifle;
    rifle.name = "weapon_rifle";
    rifle.Add(SettingName::Damage, 40.0f);
    Entity unit;
    unit.name = "unit_scout";
    WindowUnitInfo& window = MakeWindow(Qorv::SaveKey::Weapon);
    Step();
    // Without a primary weapon there is nothing to show.
    window.Refill(&unit);
    EXPECT_TRUE(log.Contains("has no primary weapon", Engine::LogLevel::Warning));
    EXPECT_TRUE(window.Items().empty());
    unit.weapon = &rifle;
    window.Refill(&unit);
    EXPECT_EQ(window.title->GetText(), "weapon_rifle");
    // One row for the rifle's Damage and nothing else, so the three sides belong to the Unit key.
    ASSERT_EQ(Rows(window).size(), 1u);
    EXPECT_EQ(Rows(window)[0].rfind("iDamage=", 0), 0u);
}

TEST_F(ShopTabsTest, TheStoreShowsTheAutoButtonOnlyForTheOrderPage) {
    SceneObject* object = Box(canvas, "WindowStore", Rect(0, 0, 600, 800));
    auto* autoButton = Box(object, "Auto", Rect(0, 0, 100, 50))->AddComponent<Engine::UI::Button>();
    auto* cancelButton = Box(object, "Cancel", Rect(200, 0, 100, 50))->AddComponent<Engine::UI::Button>();
    auto* window = object->AddComponent<WindowStore>();
    // The window comes on screen for each of these pages. Base is not among them, which lets the
    // loop use it to leave the window.
    window->pages = {Page::Orders, Page::Order, Page::Store};
    window->autoButton = autoButton;
    window->cancelButton = cancelButton;
    Step();
    struct Case {
        Page page;
        bool autoShown;
    };
    const Case cases[] = {{Page::Orders, false}, {Page::Order, true}, {Page::Store, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.page));
        // Going to Base first makes each case a new show of the window instead of a change between
        // two of its own pages.
        Qorv::ExtensionsBase::Reaction(Qorv::StaticType::UI, Message::SetPage, {Page::Base});
        Qorv::ExtensionsBase::Reaction(Qorv::StaticType::UI, Message::SetPage, {c.page});
        ASSERT_TRUE(window->OnScreen());
        EXPECT_EQ(window->autoButton->Owner()->ActiveSelf(), c.autoShown);
        // The two buttons exclude each other: Order shows Auto and hides Cancel, and the other two
        // pages do the reverse.
        EXPECT_EQ(window->cancelButton->Owner()->ActiveSelf(), !c.autoShown);
        // One handler each, however often it was shown.
        EXPECT_EQ(window->autoButton->OnClick().ListenerCount(), 1u);
    }
}

TEST_F(ShopTabsTest, TheWindowTemplatesLoadWithoutProblems) {
    // The log is not cleared between templates, so a problem in one also fails those after it. The
    // first path reported by the trace is the one to look at.
    for (const char* path : {"UI/Windows/WindowLoading.json", "UI/Windows/WindowUnitInfo.json",
                             "UI/Windows/WindowStore.json", "UI/Items/ShopTab.json"}) {
        SCOPED_TRACE(path);
        Engine::SceneObject* made = Engine::SceneLoader::Instantiate(world, path, canvas);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
    }
}

} // namespace QorvUiTest
