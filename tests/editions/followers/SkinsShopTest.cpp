// The skins shop: its rows made once and ordered available first and then in designer order,
// the current skin selected when it shows, the colour sets of the rows, the panel of the selected
// skin (its selection, its task, its kind), the purchase (only what can be paid, bought and
// current at once) and the selection toggle, which makes only an available skin current; and the
// pop-up of a skin that has become available.

#include "data/player/DataResource.h"
#include "data/prices/ReferencePriceResource.h"
#include "editions/followers/data/DataObjectsMabbex.h"
#include "editions/followers/shop/ItemObjectMabbex.h"
#include "editions/followers/shop/ItemSkinInformer.h"
#include "editions/followers/shop/WindowObjectsMabbexShop.h"
#include "editions/followers/shop/WindowSkinUnlocked.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/editions/followers/ScreensFixture.h"
#include "ui/widgets/ItemPriceView.h"

namespace FollowersTest {
namespace {

using Qorv::MABBEX::DataUnitMabbex;
using Qorv::MABBEX::ItemObjectMabbex;
using Qorv::MABBEX::ItemSkinInformer;
using Qorv::MABBEX::WindowObjectsMabbexShop;

// Three skins open to the player (free, default, neutral) and three behind a quest that is not
// there: one for 100 coins, one for 1000 and one not for sale. The player has 150 coins.
const char* const ShopDesign = R"({
  "resources": {"items": [{"id": "resources.coins", "defaultValue": 150}]},
  "units": {"items": [
    {"id": "unit.neutral", "name": "Walker", "order": 6, "isNeutral": true, "icon": "UI/Mabbex/Skins/unit.default"},
    {"id": "unit.default", "name": "Sunny", "order": 4, "isDefault": true, "icon": "UI/Mabbex/Skins/unit.default"},
    {"id": "unit.gold", "name": "Gold", "order": 1, "typeUnit": "label_rare", "icon": "UI/Mabbex/Skins/unit.red",
     "requirement": {"questId": "quests.gifts", "level": 2},
     "price": {"resourceType": 1, "resourceId": "resources.coins", "amount": 100.0}},
    {"id": "unit.pricey", "name": "Pricey", "order": 2, "requirement": {"questId": "quests.gifts", "level": 2},
     "price": {"resourceType": 1, "resourceId": "resources.coins", "amount": 1000.0}},
    {"id": "unit.quest", "name": "Quest", "order": 0, "typeUnit": "label_unknown",
     "requirement": {"questId": "quests.gifts", "level": 2, "label": "Collect gifts"}},
    {"id": "unit.free", "name": "Free", "order": 3, "typeUnit": "label_epic"}
  ]}
})";

// The shop window is made hidden in SetUp, and a test calls Open to show it, Choose to select a
// row, and then reads the rows, the panel and the player's records. With the usual 150 coins one
// locked skin can be paid for and another cannot.
class SkinsShop : public ScreensWorld {
protected:
    // BuildScreens comes first because MakeWindow needs the canvas and the loader it sets up. A
    // failed ASSERT here makes the test framework skip the test body, so the tests can use shop
    // without checking it.
    void SetUp() override {
        BuildScreens(ShopDesign);
        shop = MakeWindow<WindowObjectsMabbexShop>("UI/Mabbex/Windows/WindowObjectsMabbexShop");
        ASSERT_NE(shop, nullptr);
        ASSERT_FALSE(shop->OnScreen());
    }
    // The step after Show gives the window a frame to react before it is read. An ASSERT that
    // fails in this helper ends the helper alone; the calling test goes on.
    void Open() {
        ui->Show(Qorv::Page::Shop);
        Step();
        ASSERT_TRUE(shop->OnScreen());
    }
    DataUnitMabbex* Skin(const std::string& id) { return profile->Units().GetItem<DataUnitMabbex>(id); }
    /// The rows' skins in the order shown.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        // The order of the root's children is taken as the order on screen. Children without a row
        // component, or whose row has no skin yet, are passed over.
        for (Engine::SceneObject* row : shop->root->Children())
            if (auto* item = row->GetComponent<ItemObjectMabbex>(); item && item->DataObject())
                out.push_back(item->DataObject()->ReferenceId());
        return out;
    }
    double Coins() const {
        return Qorv::ExtensionsBase::GetData<Qorv::DataResource>(Qorv::ReferenceType::Resources, "resources.coins")->Value();
    }
    // Lists each record flagged as current instead of the one the collection would name, so the
    // tests notice when an old choice was not cleared.
    std::vector<std::string> CurrentSkins() {
        std::vector<std::string> out;
        for (const auto& record : profile->Units().Items())
            if (auto* skin = dynamic_cast<DataUnitMabbex*>(record.get()); skin && skin->IsCurrent()) out.push_back(skin->ReferenceId());
        return out;
    }
    // Selects through the row, the way the list itself does it, and then confirms that the shop
    // took the choice. The row is not checked, so the id must belong to ShopDesign.
    void Choose(const std::string& id) {
        shop->Row(id)->Select();
        Step();
        ASSERT_EQ(shop->Selected(), Skin(id));
    }
    /// Every error line but those of the quest the design leaves out on purpose.
    void ExpectNoOtherErrorLines() const { ExpectNoErrorLinesBut("'quests.gifts' was not found"); }
    // An empty reference counts as not shown, so an object absent from the template fails the
    // check that expects it instead of crashing the test.
    static bool Shows(const Engine::Ref<Engine::SceneObject>& object) { return object.Get() && object->ActiveSelf(); }

    WindowObjectsMabbexShop* shop = nullptr;
};

TEST_F(SkinsShop, RowsAreMadeOnceAvailableFirstInDesignerOrderAndTheCurrentSkinIsSelected) {
    Open();
    // Traced from the design: free, default and neutral are available and have the orders 3, 4 and
    // 6; quest, gold and pricey are locked and follow with 0, 1 and 2. Sorting by order alone
    // would put unit.quest first.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"unit.free", "unit.default", "unit.neutral", "unit.quest", "unit.gold",
                                                 "unit.pricey"}));
    EXPECT_EQ(shop->Selected(), Skin("unit.default"));
    EXPECT_EQ(shop->skinNameText->GetText(), "Sunny");
    ItemObjectMabbex* current = shop->Row("unit.default");
    EXPECT_TRUE(current->skinToggle->IsOn());
    EXPECT_TRUE(Shows(current->usedSkinCheckIcon));
    EXPECT_FALSE(Shows(shop->Row("unit.free")->usedSkinCheckIcon));
    // The design names the icon without an extension; the sprite's path carries the ".png".
    EXPECT_EQ(current->skinIcon->GetSprite().path, "UI/Mabbex/Skins/unit.default.png");

    // Shown again: the same rows, reordered after a skin became available.
    const Engine::Ref<ItemObjectMabbex> gold(shop->Row("unit.gold"));
    ui->Show(Qorv::Page::Base);
    Step();
    // The reward arrives while the shop is hidden, so the new order and selection have to be
    // worked out when it is shown again.
    ASSERT_TRUE(Skin("unit.gold")->Reward(*std::make_shared<Qorv::ReferencePriceResource>(), profile));
    Open();
    // Getting the same row object back, with six children still under the root below, shows that
    // reopening reuses the rows and does not add a second set.
    EXPECT_EQ(shop->Row("unit.gold"), gold.Get());
    // unit.gold has joined the available skins, and its order of 1 puts it before unit.free with
    // 3.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"unit.gold", "unit.free", "unit.default", "unit.neutral", "unit.quest",
                                                 "unit.pricey"}));
    EXPECT_EQ(shop->Selected(), Skin("unit.gold")) << "the reward made it current";
    EXPECT_EQ(shop->root->Children().size(), 6u);
    ExpectNoOtherErrorLines();
}

TEST_F(SkinsShop, RowsShowTheLockThePriceOfWhatCanBeBoughtAndTheColoursOfTheirKind) {
    Open();
    struct Case {
        const char* id;
        bool locked;
        bool priced;
        // The kind whose colours the row must have. A text starting with 'a' marks a kind without
        // a set of its own, so a real kind that began with that letter would be mistaken for the
        // marker.
        const char* colourSet;
    };
    // The row template's sets: "" (blue), "label_rare" (purple), "label_epic" (orange).
    const Case cases[] = {
        {"unit.free", false, false, "label_epic"},
        {"unit.default", false, false, ""},
        {"unit.gold", true, true, "label_rare"},
        {"unit.pricey", true, true, ""},
        {"unit.quest", true, false, "a kind without a set takes the first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ItemObjectMabbex* row = shop->Row(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Shows(row->lockedBG), c.locked);
        EXPECT_EQ(Shows(row->shoreImagePlacer), c.locked);
        // The price widget depends on whether the skin is for sale, not on the balance:
        // unit.pricey has one although 1000 coins are out of reach, while unit.quest is locked
        // without one.
        EXPECT_EQ(row->Price() != nullptr, c.priced);
        const std::string kind = c.colourSet[0] == 'a' ? std::string() : c.colourSet;
        const Qorv::MABBEX::ColorSet* set = nullptr;
        for (const auto& candidate : row->colors)
            if (candidate.type == kind) set = &candidate;
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(row->back->GetColor(), set->Back());
        EXPECT_EQ(row->gradient->GetColor(), set->Gradient());
    }
    EXPECT_EQ(shop->Row("unit.gold")->Price()->textRight->GetText(), "100");
}

TEST_F(SkinsShop, ThePanelShowsTheSelectionTheTaskOrTheKindAndThePurchaseHoldersFollowThePrice) {
    Open();
    ItemSkinInformer* panel = shop->Informer();
    ASSERT_NE(panel, nullptr);
    struct Case {
        const char* id;
        bool selection;
        bool task;
        bool kind;
        bool buttons;
        bool purchase;
        bool payable;
    };
    // With 150 coins the 100 for unit.gold can be paid, while unit.pricey keeps its purchase
    // holder with the button disabled. No case shows the kind caption: the free skin shows the
    // selection and the other three their task.
    const Case cases[] = {
        {"unit.free", true, false, false, false, false, false},
        {"unit.quest", false, true, false, true, false, false},
        {"unit.gold", false, true, false, true, true, true},
        {"unit.pricey", false, true, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Choose(c.id);
        EXPECT_TRUE(panel->Owner()->ActiveSelf());
        EXPECT_EQ(panel->DataObject(), Skin(c.id));
        EXPECT_EQ(Shows(panel->selectedContainer), c.selection);
        EXPECT_EQ(Shows(panel->unawailableContainer), c.task);
        EXPECT_EQ(panel->unitTypeCaption->Owner()->ActiveSelf(), c.kind);
        EXPECT_EQ(Shows(shop->buttonsParent), c.buttons);
        EXPECT_EQ(Shows(shop->purchaseButtonParent), c.purchase);
        // Without a purchase holder the button's state means nothing, so payable is compared just
        // for the skins that are for sale.
        if (c.purchase) {
            EXPECT_EQ(shop->purchaseButtonMoney->Interactable(), c.payable);
        }
    }
    // The task of the missing quest: its label, and the progress of a quest not there is full.
    Choose("unit.quest");
    EXPECT_EQ(panel->progressText->GetText(), "Collect gifts");
    EXPECT_FLOAT_EQ(panel->progressSlider->Value(), 1.0f);
    EXPECT_EQ(shop->skinNameText->GetText(), "Quest");
}

TEST_F(SkinsShop, BuyingPaysOnceAndMakesTheSkinCurrentAtOnceWhileAPriceThatCannotBePaidChangesNothing) {
    Open();
    Choose("unit.pricey");
    // Calls the handler directly, past the disabled button, so the handler itself has to refuse a
    // price of 1000 with 150 coins.
    shop->OnPurchaseMoneyClick();
    Step();
    EXPECT_DOUBLE_EQ(Coins(), 150.0);
    EXPECT_FALSE(Skin("unit.pricey")->Bought());
    EXPECT_EQ(CurrentSkins(), std::vector<std::string>{"unit.default"});

    Choose("unit.gold");
    shop->OnPurchaseMoneyClick();
    Step();
    EXPECT_DOUBLE_EQ(Coins(), 50.0);
    EXPECT_TRUE(Skin("unit.gold")->Bought());
    EXPECT_EQ(CurrentSkins(), std::vector<std::string>{"unit.gold"});
    // The window and the row follow at once: no purchase holders, the panel shows it selected.
    EXPECT_FALSE(Shows(shop->buttonsParent));
    EXPECT_FALSE(Shows(shop->purchaseButtonParent));
    ItemObjectMabbex* row = shop->Row("unit.gold");
    EXPECT_TRUE(Shows(row->usedSkinCheckIcon));
    EXPECT_FALSE(Shows(row->lockedBG));
    // Once bought, the skin is no longer for sale, so its row drops the price widget without the
    // window being reopened.
    EXPECT_EQ(row->Price(), nullptr);
    EXPECT_TRUE(Shows(shop->Informer()->selectedContainer));
    // The purchase changes two rows: the skin that was current before has to lose its check mark
    // too.
    EXPECT_FALSE(Shows(shop->Row("unit.default")->usedSkinCheckIcon));
    ExpectNoOtherErrorLines();
}

TEST_F(SkinsShop, TheSelectionToggleMakesOnlyAnAvailableSkinCurrent) {
    Open();
    ItemSkinInformer* panel = shop->Informer();
    ASSERT_NE(panel, nullptr);
    Choose("unit.free");
    // Being selected in the list is not being current: the panel shows unit.free, but the toggle
    // stays off until the player switches it on.
    EXPECT_FALSE(panel->selectionToggle->IsOn());
    EXPECT_TRUE(panel->selectionToggle->Interactable());
    EXPECT_TRUE(Shows(panel->selectCaption));
    panel->selectionToggle->SetIsOn(true);
    // Checked without a step in between, so the toggle must change the record and the captions in
    // the same call.
    EXPECT_EQ(CurrentSkins(), std::vector<std::string>{"unit.free"});
    EXPECT_TRUE(Shows(panel->selectedCaption));
    EXPECT_FALSE(Shows(panel->selectCaption));

    // A locked skin: its toggle cannot be used, and switched on anyway it selects nothing.
    Choose("unit.pricey");
    EXPECT_FALSE(panel->selectionToggle->Interactable());
    // Set from code, the toggle still reports the change although it is not interactable, so the
    // check for an available skin has to sit behind it as well.
    panel->selectionToggle->SetIsOn(true);
    EXPECT_EQ(CurrentSkins(), std::vector<std::string>{"unit.free"});
}

TEST_F(SkinsShop, TheUnlockedPopUpShowsTheSkinsIconAndNameAndKeepsThemWithoutASkin) {
    auto* popUp = MakeWindow<Qorv::MABBEX::WindowSkinUnlocked>("UI/Mabbex/Windows/WindowSkinUnlocked");
    ASSERT_NE(popUp, nullptr);
    // The request carries the page and the skin in one message; the pop-up takes the skin from
    // there and not from the shop's selection.
    ui->Reaction(Qorv::Message::RequestPage, {Qorv::Page::Congratulation, Skin("unit.gold")});
    Step();
    ASSERT_TRUE(popUp->OnScreen());
    EXPECT_EQ(popUp->Skin(), Skin("unit.gold"));
    EXPECT_EQ(popUp->skinIcon->GetSprite().path, "UI/Mabbex/Skins/unit.red.png");
    EXPECT_EQ(popUp->skinName->GetText(), "Gold");
    // Another page is shown first, so that the second request really opens the pop-up again.
    ui->Show(Qorv::Page::Base);
    ui->Reaction(Qorv::Message::RequestPage, Qorv::MessageParameters(Qorv::Page::Congratulation));
    Step();
    EXPECT_TRUE(popUp->OnScreen());
    EXPECT_EQ(popUp->Skin(), nullptr);
    // Without a skin in the request the pop-up forgets the old one, so Skin() is null, but its
    // texts are left as they were.
    EXPECT_EQ(popUp->skinName->GetText(), "Gold");
    ExpectNoOtherErrorLines();
}

} // namespace
} // namespace FollowersTest
