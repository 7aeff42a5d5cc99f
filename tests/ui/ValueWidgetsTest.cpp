/*
 * Drives the item header, offer line, grid sizer, page panel and record drawer one at a time in a
 * stepped headless world. A test makes its widget under list, steps a frame where the widget has
 * to start first, then acts on it directly, through a message or through its record, and reads
 * back label texts, sprite paths and active flags. The record tests add a fixture that holds
 * designer entries and player records, and these must be in place before a drawer starts. Several
 * tests close with a count of logged errors, so an error logged at an earlier step fails them too.
 */
#include "engine/ui/RectOffset.h"
#include "tests/ui/WidgetsFixture.h"

#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "core/types/UIItemType.h"
#include "data/player/DataResource.h"
#include "data/player/DataResources.h"
#include "data/reference/ReferenceResources.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/data/DataFixture.h"
#include "ui/widgets/GridAutoLayout.h"
#include "ui/widgets/ItemHeader.h"
#include "ui/widgets/ItemOfferView.h"
#include "ui/widgets/ItemReferenceUniversalDrawer.h"
#include "ui/widgets/PanelMain.h"

#include <filesystem>
#include <memory>
#include "tests/support/SourceDir.h"

namespace QorvUiTest {

using namespace Qorv;
using namespace Qorv::UI;
using Engine::LogLevel;

class ValueWidgetsTest : public WidgetsTest {
protected:
    // The base set-up makes the localization, so it has to run before the table is filled. Both
    // must be done before a widget is made, because a key outside the table shows as itself and
    // "title.shop" would then never read "Shop".
    void SetUp() override {
        WidgetsTest::SetUp();
        localization->table = {{"title.shop", "Shop"}, {"offer.swap", "Swap"}};
    }
};

// Two headers differ only in their page parameter. Page::None makes the button inactive but keeps
// it, which is why the same header can be initialized again with Page::Shop at the end.
TEST_F(ValueWidgetsTest, AHeaderWithoutAPageHidesItsButtonAndWithOneRequestsIt) {
    Tweens();
    Sounds();
    auto* hidden = Make<ItemHeader>(UIItemType::ItemHeader, MessageParameters(std::string("title.shop"), Page::None));
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(Label(hidden->Owner(), "Title")->GetText(), "Shop");
    EXPECT_FALSE(hidden->button->Owner()->ActiveSelf());

    auto* header = Make<ItemHeader>(UIItemType::ItemHeader, MessageParameters(std::string("title.shop"), Page::Main));
    ASSERT_NE(header, nullptr);
    ASSERT_NE(header->HeaderButton(), nullptr);
    EXPECT_TRUE(header->button->Owner()->ActiveSelf());
    EXPECT_EQ(header->button->Page(), Page::Main);
    Step();
    Heard();
    header->HeaderButton()->Press();
    // The request need not go out within Press. Up to 30 frames are stepped, and the loop ends at
    // the first one that brings something, so the size check also fails if that batch holds a
    // second message.
    std::vector<QorvTest::BusWatcher::Received> heard;
    for (int i = 0; i < 30 && heard.empty(); ++i) {
        Step();
        heard = Heard();
    }
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].message, Message::RequestPage);
    EXPECT_EQ(heard[0].parameters.Size(), 1u);
    EXPECT_EQ(ExtensionMethods::Get<Page>(heard[0].parameters, 0), Page::Main);

    // Reused for a page, the hidden header shows its button again.
    hidden->Initialize(MessageParameters(std::string("title.shop"), Page::Shop));
    EXPECT_TRUE(hidden->button->Owner()->ActiveSelf());
    EXPECT_EQ(hidden->button->Page(), Page::Shop);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// The three parameters are, in order, the left picture, the key of the middle text and the right
// picture.
TEST_F(ValueWidgetsTest, AnOfferLineChangesOnlyThePartsItIsGiven) {
    auto* offer = Make<ItemOfferView>(UIItemType::ItemOfferView, MessageParameters(std::string("Icons/ship1"),
                                                                                   std::string("offer.swap"),
                                                                                   std::string("Icons/ship2")));
    ASSERT_NE(offer, nullptr);
    SceneObject* o = offer->Owner();
    EXPECT_EQ(PictureOf(o, "LeftIcon"), "Icons/ship1");
    EXPECT_EQ(Label(o, "MiddleText")->GetText(), "Swap");
    EXPECT_EQ(PictureOf(o, "RightIcon"), "Icons/ship2");

    // Empty values and a picture that is not there leave their parts as they are.
    Loader().missing.insert("Icons/ghost");
    // Both ways of leaving a part alone are tried in one call: the left picture and the text are
    // empty, while the right picture has a path that the loader was just told is missing.
    offer->Init("", "", "Icons/ghost");
    EXPECT_EQ(PictureOf(o, "LeftIcon"), "Icons/ship1");
    EXPECT_EQ(Label(o, "MiddleText")->GetText(), "Swap");
    EXPECT_EQ(PictureOf(o, "RightIcon"), "Icons/ship2");

    // Its ID is its own and cannot be written.
    auto* other = Make<ItemOfferView>(UIItemType::ItemOfferView, MessageParameters());
    ASSERT_NE(other, nullptr);
    EXPECT_NE(offer->ID(), other->ID());
    const int id = offer->ID();
    // The new value differs from the current one, so a write that took effect would show in the
    // next check.
    offer->SetID(id + 100);
    EXPECT_EQ(offer->ID(), id);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(ValueWidgetsTest, AGridSizesItsCellsOneFrameAfterItStarts) {
    struct Case {
        float width;
        int left, right, columns;
        float spacing;
        float side;
    };
    // The rows fit side = (width - 2 * (left + right)) / columns - (spacing / columns - 1), not
    // below 0. First row: 960 / 4 = 240, less 5 - 1 = 4, gives 236. Second: 600 / 3 = 200, less
    // -1, gives 201. Third: (30 - 40) / 2 = -5, less -1, gives -4, which becomes 0.
    const Case cases[] = {
        {1000.0f, 10, 10, 4, 20.0f, 236.0f}, // (1000 - 40) / 4 - (20 / 4 - 1)
        {600.0f, 0, 0, 3, 0.0f, 201.0f},
        {30.0f, 10, 10, 2, 0.0f, 0.0f}, // narrower than its margins
    };
    for (const Case& c : cases) {
        SceneObject* grid = CreateUIObject(world, "Grid", list);
        Engine::UI::RectTransform::Of(grid)->SetSizeDelta({c.width, 400.0f});
        auto* layout = grid->AddComponent<Engine::UI::GridLayoutGroup>();
        layout->SetPadding(Engine::UI::RectOffset{c.left, c.right, 0, 0});
        layout->SetConstraint(Engine::UI::GridConstraint::FixedColumnCount);
        layout->SetConstraintCount(c.columns);
        layout->SetSpacing({c.spacing, 5.0f});
        auto* sizer = grid->AddComponent<GridAutoLayout>();
        // The sizer gets its layout before the first frame, since it starts in that frame. The
        // lone sizer below shows what happens without one.
        sizer->gridLayout.Reset(layout);
        Step(); // it starts
        // The cells still have their size of 100 x 100 after the starting frame. A sizer that
        // worked at once would fail here, one that needed a third frame would fail at the next
        // check.
        EXPECT_EQ(layout->CellSize(), glm::vec2(100.0f)) << c.width;
        Step();
        EXPECT_EQ(layout->CellSize(), glm::vec2(c.side)) << c.width;
    }

    // Without a grid it logs and does nothing.
    SceneObject* lone = CreateUIObject(world, "Lone", list);
    lone->AddComponent<GridAutoLayout>();
    // Two frames cover both the start and the frame in which the cells would be sized.
    Step(2);
    EXPECT_TRUE(log.Contains("[GridAutoLayout] Lone: no grid layout to size", LogLevel::Error));
}

TEST_F(ValueWidgetsTest, APanelIsShownOnItsPageOnly) {
    // The page is set before the first Step, so a panel already has it when it starts.
    auto panel = [&](const std::string& name, Page page) {
        SceneObject* object = CreateUIObject(world, name, list);
        object->AddComponent<PanelMain>()->page = page;
        return object;
    };
    SceneObject* shop = panel("ShopPanel", Page::Shop);
    SceneObject* always = panel("Always", Page::None);
    Step(); // they start and listen
    EXPECT_EQ(shop->GetComponent<PanelMain>()->Description(), "Panel Main");

    struct Turn {
        Message message;
        Page page;
        bool shopShown;
    };
    // The turns run in order on the same two panels, and each relies on the state left by the one
    // before: the request in the second can only prove that it is ignored because the first has
    // hidden the shop panel.
    const Turn turns[] = {
        {Message::SetPage, Page::Main, false},
        {Message::RequestPage, Page::Shop, false}, // only SetPage counts
        {Message::SetPage, Page::Shop, true},      // heard while hidden
        {Message::SetPage, Page::Base, false},
    };
    for (const Turn& s : turns) {
        // No frame is stepped between the message and the checks, so a panel must switch within
        // this call.
        UI().Reaction(s.message, MessageParameters(s.page));
        EXPECT_EQ(shop->ActiveSelf(), s.shopShown) << ToString(s.page);
        EXPECT_TRUE(always->ActiveSelf());
    }

    // Destroyed, it no longer listens.
    world.Destroy(shop);
    // The frame lets the removal finish before the next message. A subscription left behind would
    // then lead to a panel that is gone.
    Step();
    UI().Reaction(Message::SetPage, MessageParameters(Page::Shop));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// A drawer needs two sources under one ID: the designer entry gives the picture and the player's
// record gives the number. Here both resources have an entry, but only money has a record until a
// test adds one for gems.
class RecordDrawerTest : public ValueWidgetsTest {
protected:
    void SetUp() override {
        ValueWidgetsTest::SetUp();
        designer = QorvDataTest::Designer<ReferenceResources>(QorvDataTest::Dict(R"({"items": [
            {"id": "resources.money", "type": 1, "icon": "Icons/money"},
            {"id": "resources.gems", "type": 1, "icon": "Icons/gems"}]})"));
        // The container and the profile are handed plain pointers. The objects belong to this
        // fixture, which has to keep them as long as drawers look records up.
        Container().collections[ReferenceType::Resources] = designer.get();
        Profile().collections[ReferenceType::Resources] = &resources;
        money = QorvPriceTest::AddRecord<DataResource>(resources, "resources.money");
        money->SetValue(250.0);
    }

    // Returns a drawer that has not started: the caller steps a frame before reading it.
    // "Icons/none" and "-" are markers, so a test can tell a part that was never written from one
    // that was filled in.
    ItemReferenceUniversalDrawer* Drawer(const std::string& id) {
        SceneObject* root = CreateUIObject(world, "Drawer", list);
        SceneObject* icon = CreateUIObject(world, "Icon", root);
        icon->AddComponent<Engine::UI::Image>()->SetSpritePath("Icons/none");
        SceneObject* text = CreateUIObject(world, "Text", root);
        text->AddComponent<Engine::UI::Text>()->SetText("-");
        auto* drawer = root->AddComponent<ItemReferenceUniversalDrawer>();
        drawer->referenceId = id;
        drawer->icon.Reset(icon->GetComponent<Engine::UI::Image>());
        drawer->text.Reset(text->GetComponent<Engine::UI::Text>());
        return drawer;
    }

    std::shared_ptr<ReferenceResources> designer;
    DataResources resources;
    DataResource* money = nullptr;
};

TEST_F(RecordDrawerTest, ADrawerFollowsItsRecord) {
    ItemReferenceUniversalDrawer* drawer = Drawer("resources.money");
    // The helper sets only the ID, so this is the type a drawer has by default.
    EXPECT_EQ(drawer->referenceType, ReferenceType::Resources);
    Step();
    SceneObject* o = drawer->Owner();
    EXPECT_EQ(drawer->Data(), money);
    EXPECT_EQ(PictureOf(o, "Icon"), "Icons/money");
    EXPECT_EQ(Label(o, "Text")->GetText(), "250");
    // The label follows within the call, without a frame. The text keeps the fraction and has no
    // digit grouping.
    money->Set(1234567.5);
    EXPECT_EQ(Label(o, "Text")->GetText(), "1234567.5");

    // Gone, it is no longer called.
    const size_t listeners = money->OnChangedItem.Count();
    world.Destroy(o);
    Step();
    EXPECT_EQ(money->OnChangedItem.Count(), listeners - 1);
    money->Set(3.0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(RecordDrawerTest, ADrawerOfAnIdWithoutARecordShowsNothing) {
    // Counted before the drawer exists: one that finds no record must not add a listener to
    // another record.
    const size_t listeners = money->OnChangedItem.Count();
    ItemReferenceUniversalDrawer* drawer = Drawer("resources.none");
    Step();
    EXPECT_EQ(drawer->Data(), nullptr);
    EXPECT_EQ(PictureOf(drawer->Owner(), "Icon"), "Icons/none");
    EXPECT_EQ(Label(drawer->Owner(), "Text")->GetText(), "-");
    EXPECT_EQ(money->OnChangedItem.Count(), listeners);
    // The collection reports the missing record.
    EXPECT_TRUE(log.Contains("data 'resources.none' was not found!", LogLevel::Error));
}

TEST_F(RecordDrawerTest, TheWidgetsBuildFromATemplateByTheirTypeNames) {
    // The record is added before the template is built, so the drawer in it finds the record when
    // it starts.
    auto* gems = QorvPriceTest::AddRecord<DataResource>(resources, "resources.gems");
    gems->SetValue(12.0);
    // The base set-up pointed the assets at the shipped folder. This test reads its own template,
    // so the root moves before Build.
    Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "tests/ui/assets");
    SceneObject* panel = Build("templates/ValueWidgets.json");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // One frame starts the widgets and the second sizes the cells. 236 is also the side in the
    // first row of the grid test.
    Step(2);
    EXPECT_EQ(panel->FindChild("Grid")->GetComponent<Engine::UI::GridLayoutGroup>()->CellSize(), glm::vec2(236.0f));
    EXPECT_EQ(Label(panel, "Money/Amount")->GetText(), "12");
    EXPECT_EQ(PictureOf(panel, "Money/Icon"), "Icons/gems");
    UI().Reaction(Message::SetPage, MessageParameters(Page::Main));
    EXPECT_FALSE(panel->ActiveSelf());
    UI().Reaction(Message::SetPage, MessageParameters(Page::Shop));
    EXPECT_TRUE(panel->ActiveSelf());
}

} // namespace QorvUiTest
