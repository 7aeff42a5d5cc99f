// The weapon shop window: its rows (place, filter, state icons, affordability), the detail panel,
// the buy, sell, unlock and equip round trips through the confirmation dialog and the item shop
// controller, the double click, and the equip request of an equipment slot.

#include "tests/editions/shooter/ShooterFixture.h"

#include "action/match/shop/ShopEntity.h"
#include "action/weapons/data/WeaponEntity.h"
#include "action/weapons/entities/EntitiesContainer.h"
#include "action/weapons/entities/ItemShopController.h"
#include "action/weapons/stack/StackController.h"
#include "action/weapons/contracts/MessageType.h"
#include "core/types/Page.h"
#include "data/profile/Profile.h"
#include "editions/shooter/lobby/WindowApplyOperation.h"
#include "editions/shooter/shop/ItemShop.h"
#include "editions/shooter/shop/WindowShop.h"
#include "editions/shooter/shop/WindowSlots.h"
#include "core/types/ResultContext.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/shop/WindowTabs.h"

#include <map>

namespace QorvShooterTest {
namespace {

using Qorv::ItemShopState;
using Qorv::ItemShopType;
using Qorv::Message;
using Qorv::MessageParameters;
using Qorv::Page;
using Qorv::UI::ItemShop;
using Qorv::UI::WindowShop;

// Each test adds its entities first and then calls Open, because Open builds the armoury over the
// list as it stands at that moment. The router and the items factory are made here, before the
// window exists, so both are in place when the shop asks for its rows.
class WeaponShop : public ShooterFixture {
protected:
    WeaponShop() {
        MakeRouter();
        MakeItemsFactory();
    }
    // The weapon source is static and outlives the test's world. One test installs a function
    // here, and clearing it after each test keeps that weapon from turning up in the next one.
    ~WeaponShop() override { Qorv::EntitiesContainer::SetWeaponSource(nullptr); }

    /// The shop and its confirmation dialog over the entities added so far; the player has credits.
    void Open(int32_t credits = 1000) {
        // Three places with weapon 4 in the first and nothing (-1) in the others. Tests that
        // expect a stack after equipping count from {4, -1, -1}, which is why the weapon they add
        // as Selected has id 4.
        MakeArmoury(3, {4, -1, -1});
        profile->SetCredits(credits);
        dialog = Make<Qorv::UI::WindowApplyOperation>("Apply");
        dialog->pages = {Page::Shop};
        shopWindow = UIObject("Shop", canvas);
        // The window stays inactive until its tabs, row container and detail widgets are assigned,
        // and is switched on only then. The shop component therefore begins with its fields filled
        // in.
        shopWindow->SetActive(false);
        // The order here is the order in which GetComponentsInChildren later returns the tabs:
        // index 0 is the primary tab, 1 the secondary and 2 the empty one. Tests use these
        // indexes.
        for (ItemShopType kind : {ItemShopType::ItemPrimary, ItemShopType::ItemSecondary, ItemShopType::ItemEmpty}) {
            Engine::SceneObject* tab = UIObject(ToString(kind), shopWindow);
            tab->AddComponent<Engine::UI::Button>();
            tab->AddComponent<Qorv::UI::WindowTabs>()->itemType = kind;
        }
        window = shopWindow->AddComponent<WindowShop>();
        window->pages = {Page::Shop};
        window->itemsContainer = UIObject("Rows", shopWindow);
        // The four buttons share one object name, so tests tell them apart by the window's field
        // and never by a search for the name.
        for (auto* button : {&window->detailItemBuy, &window->detailItemSell, &window->detailItemSet, &window->detailItemUnlock})
            *button = Make<Engine::UI::Button>("Detail", shopWindow);
        window->detailItemDamage = Make<Engine::UI::Image>("Damage", shopWindow);
        window->detailItemTitle = Make<Engine::UI::Text>("Title", shopWindow);
        shopWindow->SetActive(true);
        // What was made above starts in this frame. Without it the sign-in message below would
        // reach objects that have not started yet.
        Step();
        // Signing in hands the offered entities to the item shop controller.
        Send(Message::SignIn, MessageParameters(Page::Base));
        Send(Message::RequestPage, MessageParameters(Page::Shop));
        Step();
    }
    // Gives null when no row has the id. One test relies on that to show that an entity got no
    // row; callers that use the result at once must pass an id that was added and offered.
    ItemShop* Row(int id) {
        for (Qorv::UI::IItemShop* row : window->ItemsShop())
            if (row->ID() == id) return dynamic_cast<ItemShop*>(row);
        return nullptr;
    }
    // An empty reference counts as not shown, so a row without that icon needs no special case.
    // The check reads the object's own active flag and does not look at its parents.
    static bool Shown(const Engine::Ref<Engine::SceneObject>& object) { return object.Get() && object.Get()->ActiveSelf(); }
    static bool Shown(const Engine::Ref<Engine::UI::Button>& button) { return button.Get() && button.Get()->Owner()->ActiveSelf(); }
    // The pointer is borrowed from the fixture's shop list, which keeps the entity alive. Null if
    // the id was not added.
    Qorv::IShopEntity* Entity(int id) {
        for (const auto& entity : shop)
            if (entity->ID() == id) return entity.get();
        return nullptr;
    }
    /// The detail panel's buttons on screen, as letters: B(uy), S(ell), s(E)t, U(nlock).
    std::string Buttons() const {
        std::string out;
        if (Shown(window->detailItemBuy)) out += "B";
        if (Shown(window->detailItemSell)) out += "S";
        if (Shown(window->detailItemSet)) out += "E";
        if (Shown(window->detailItemUnlock)) out += "U";
        return out;
    }
    void Click(int id) {
        Row(id)->OnClick();
        Seconds(0.6);
    }
    // The same message kind also travels with other MessageType values; just the answers are
    // counted here. The total grows over the whole test, so callers compare it before and after a
    // step.
    size_t Refreshes() const {
        size_t n = 0;
        for (const MessageParameters& p : watcher.All(Message::RefreshShopItemStats))
            n += Qorv::ExtensionMethods::Get<Qorv::MessageType>(p, 0) == Qorv::MessageType::Answer;
        return n;
    }

    Engine::SceneObject* shopWindow = nullptr;
    WindowShop* window = nullptr;
    Qorv::UI::WindowApplyOperation* dialog = nullptr;
};

TEST_F(WeaponShop, RowsKeepTheirDatabasePlaceAndOnlyTheTabsKindIsShown) {
    AddEntity(1, ItemShopType::ItemPrimary, ItemShopState::Priced);
    // AddEntity returns a reference into the shop list, so the flag is changed before Open makes
    // the rows.
    AddEntity(2, ItemShopType::ItemPrimary, ItemShopState::Priced).isAvailable = false;
    AddEntity(3, ItemShopType::ItemSecondary, ItemShopState::Priced);
    AddEntity(4, ItemShopType::ItemPrimary, ItemShopState::Available);
    AddEntity(-1, ItemShopType::ItemEmpty, ItemShopState::Available, 0);
    Open();
    ASSERT_EQ(window->ItemsShop().size(), 4u);
    EXPECT_EQ(Row(2), nullptr) << "not offered";
    // A row's place is its index in the database times this step, counted over all the entities.
    // Entity 3 has index 2 and stands at 2 * step although entity 2 before it got no row, so the
    // gap stays open.
    const float step = Row(1)->Width() + ItemShop::Gap;
    struct Case {
        int id;
        float x;
        bool shown;
    };
    // The window opens on the primary kind: the secondary row and the empty row exist and have
    // their place, but are switched off.
    for (const Case& c : {Case{1, 0.0f, true}, Case{3, 2 * step, false}, Case{4, 3 * step, true}, Case{-1, 4 * step, false}}) {
        SCOPED_TRACE(c.id);
        EXPECT_FLOAT_EQ(Row(c.id)->RectTransform()->AnchoredPosition().x, c.x);
        EXPECT_EQ(Row(c.id)->Owner()->ActiveSelf(), c.shown);
    }
    // The argument true includes inactive objects in the search, and index 1 is the secondary tab
    // by the order in which Open made them.
    auto* secondary = window->Owner()->GetComponentsInChildren<Qorv::UI::WindowTabs>(true)[1];
    secondary->OnClick();
    EXPECT_EQ(window->TypeFilter(), ItemShopType::ItemSecondary);
    EXPECT_TRUE(Row(3)->Owner()->ActiveSelf());
    EXPECT_FALSE(Row(1)->Owner()->ActiveSelf());
}

TEST_F(WeaponShop, StateIconsAndTheBuyButtonFollowTheStateAndTheCredits) {
    AddEntity(1, ItemShopType::ItemPrimary, ItemShopState::Locked).level = 5;
    AddEntity(2, ItemShopType::ItemPrimary, ItemShopState::Priced, 500);
    AddEntity(3, ItemShopType::ItemPrimary, ItemShopState::Priced, 1500);
    AddEntity(4, ItemShopType::ItemPrimary, ItemShopState::Selected);
    AddEntity(5, ItemShopType::ItemPrimary, ItemShopState::Available);
    // Replaces the price of 100 with a default-made Cost. The table expects such an entity to be
    // refused like one that is too dear, with no coin and no usable buy button.
    AddEntity(6, ItemShopType::ItemPrimary, ItemShopState::Priced).cost = Qorv::Cost();
    Open(1000);
    window->RefreshStatsIcons();
    struct Case {
        int id;
        bool locked, selected, bought, buy, coin, noMoney;
    };
    // With 1000 credits, 500 can be bought and 1500 can not. Entity 1 costs 100, which the player
    // could pay, yet it shows the no-money icon because its state is Locked. Selected and
    // Available rows show neither coin nor no-money icon, whatever the price.
    for (const Case& c : {Case{1, true, false, false, false, false, true}, Case{2, false, false, false, true, true, false},
                          Case{3, false, false, false, false, false, true}, Case{4, false, true, false, false, false, false},
                          Case{5, false, false, true, false, false, false}, Case{6, false, false, false, false, false, true}}) {
        SCOPED_TRACE(c.id);
        ItemShop* row = Row(c.id);
        EXPECT_EQ(Shown(row->iconLocked), c.locked);
        EXPECT_EQ(Shown(row->iconSelected), c.selected);
        EXPECT_EQ(Shown(row->iconBought), c.bought);
        // A buy button that is visible but not interactable counts as false here, so the column
        // tells whether the player could press it.
        EXPECT_EQ(Shown(row->buttonBuy) && row->buttonBuy.Get()->Interactable(), c.buy);
        EXPECT_EQ(Shown(row->iconBuy), c.coin);
        EXPECT_EQ(Shown(row->iconNonMoney), c.noMoney);
    }
    EXPECT_EQ(Row(1)->level.Get()->GetText(), "5");
    EXPECT_EQ(Row(5)->price.Get()->GetText(), "iSelect");
    EXPECT_EQ(Row(2)->price.Get()->GetText(), Qorv::Cost(500).ToString() + " iui");
}

TEST_F(WeaponShop, TheDetailPanelOffersWhatTheStateAndTheCreditsAllow) {
    AddEntity(1, ItemShopType::ItemPrimary, ItemShopState::Locked);
    AddEntity(2, ItemShopType::ItemPrimary, ItemShopState::Priced, 500);
    AddEntity(3, ItemShopType::ItemPrimary, ItemShopState::Priced, 1500);
    AddEntity(4, ItemShopType::ItemPrimary, ItemShopState::Selected);
    AddEntity(5, ItemShopType::ItemPrimary, ItemShopState::Available, 500);
    AddEntity(6, ItemShopType::ItemPrimary, ItemShopState::Available, 1500);
    AddEntity(-1, ItemShopType::ItemEmpty, ItemShopState::Available, 0);
    auto weapon = std::make_shared<Qorv::WeaponEntity>();
    weapon->id = 2;
    // The middle value, 0.6 on a range from 0 to 1, is what the damage bar has to show. Id 2 ties
    // the weapon to shop entity 2; the other entities have no weapon.
    weapon->settings->Set(Qorv::SettingName::Damage, std::make_shared<Qorv::Clamper>(0.0f, 0.6f, 1.0f));
    // The function ignores its argument and holds the weapon by shared pointer, so the weapon
    // lives as long as the source is installed. It is set before Open, which builds the entity
    // database.
    Qorv::EntitiesContainer::SetWeaponSource([weapon](const std::string&) {
        return std::vector<std::shared_ptr<Qorv::IWeaponEntity>>{weapon};
    });
    Open(1000);
    // Entities 5 and 6 are both Available and differ in price alone: at 500 the panel offers sell
    // and equip, at 1500, above the 1000 credits, just equip. The selected weapon can be sold but
    // not equipped again, and the empty entry can only be equipped.
    const std::map<int, std::string> expected{{1, "U"}, {2, "B"}, {3, ""}, {4, "S"}, {5, "SE"}, {6, "E"}, {-1, "E"}};
    for (const auto& [id, buttons] : expected) {
        SCOPED_TRACE(id);
        window->FillItemInformation(Entity(id));
        EXPECT_EQ(Buttons(), buttons);
        EXPECT_EQ(shopController->DetailedEntity(), Entity(id));
    }
    // The bar may still hold 0.6 from the loop above. Moving it to 0.1 first proves that filling
    // in entity 2 writes the value.
    window->detailItemDamage.Get()->SetFillAmount(0.1f);
    window->FillItemInformation(Entity(2));
    EXPECT_FLOAT_EQ(window->detailItemDamage.Get()->FillAmount(), 0.6f);
    window->FillItemInformation(Entity(5));
    EXPECT_FLOAT_EQ(window->detailItemDamage.Get()->FillAmount(), 0.6f) << "no weapon: the bar keeps its value";
}

TEST_F(WeaponShop, BuySellAndUnlockGoThroughTheDialogAndAnswerEachRequestOnce) {
    AddEntity(1, ItemShopType::ItemPrimary, ItemShopState::Priced, 450);
    AddEntity(2, ItemShopType::ItemPrimary, ItemShopState::Locked, 300);
    AddEntity(4, ItemShopType::ItemPrimary, ItemShopState::Selected, 999);
    Open(1000);
    struct Case {
        int id;
        void (WindowShop::*ask)();
        Message button;
        ItemShopState after;
        int32_t credits;
    };
    // The cases form one sequence and can't be reordered. Buying takes 450 from 1000 and leaves
    // 550; selling gives back 360 and makes 910; unlocking changes no credits and turns Locked
    // into Priced, so the weapon still has to be bought afterwards.
    for (const Case& c : {Case{1, &WindowShop::BuyDetailedShopEntity, Message::ItemShopOperationCancel, ItemShopState::Priced, 1000},
                          Case{1, &WindowShop::BuyDetailedShopEntity, Message::ItemShopOperationAply, ItemShopState::Available, 550},
                          Case{1, &WindowShop::SellDetailedShopEntity, Message::ItemShopOperationAply, ItemShopState::Priced, 910},
                          Case{2, &WindowShop::UnlockDetailedShopEntity, Message::ItemShopOperationAply, ItemShopState::Priced, 910}}) {
        SCOPED_TRACE(std::to_string(c.id) + " " + ToString(c.button));
        const size_t before = Refreshes();
        // Filling the panel also chooses the entity that the buy, sell and unlock calls work on,
        // so it has to come before the request.
        window->FillItemInformation(Entity(c.id));
        (window->*c.ask)();
        EXPECT_TRUE(dialog->OnScreen());
        Send(c.button);
        EXPECT_FALSE(dialog->OnScreen());
        EXPECT_EQ(Entity(c.id)->State(), c.after);
        EXPECT_EQ(profile->Credits(), c.credits) << "a sale pays back 80 % of 450, truncated";
        EXPECT_EQ(Refreshes() - before, c.button == Message::ItemShopOperationAply ? 1u : 0u);
    }
    // A request the controller refuses (nothing to pay with) is still answered and refreshed once.
    AddEntity(9, ItemShopType::ItemPrimary, ItemShopState::Priced, 5000);
    // The credits change twice on purpose. With 6000 the price of 5000 is affordable and the
    // request gets as far as the dialog; they then fall to 10 before the confirmation, so that the
    // refusal comes from the controller.
    profile->SetCredits(6000);
    Qorv::IShopEntity* expensive = shop.back().get();
    // The entity was added after Open, so the controller has not been given it at sign-in. The
    // list is handed over directly, with the new entity at its end.
    shopController->SetShopEntities({Entity(1), Entity(2), Entity(4), expensive});
    window->FillItemInformation(expensive);
    window->BuyDetailedShopEntity();
    profile->SetCredits(10);
    const size_t before = Refreshes();
    Send(Message::ItemShopOperationAply);
    EXPECT_EQ(expensive->State(), ItemShopState::Priced);
    EXPECT_EQ(Refreshes() - before, 1u);
}

TEST_F(WeaponShop, ADoubleClickWithinHalfASecondActsByTheState) {
    AddEntity(1, ItemShopType::ItemPrimary, ItemShopState::Locked);
    AddEntity(2, ItemShopType::ItemPrimary, ItemShopState::Priced, 500);
    AddEntity(3, ItemShopType::ItemPrimary, ItemShopState::Priced, 5000);
    AddEntity(4, ItemShopType::ItemPrimary, ItemShopState::Selected);
    AddEntity(5, ItemShopType::ItemPrimary, ItemShopState::Available);
    Open(1000);
    // The message order of one double click.
    watcher.Clear();
    Row(4)->OnClick();
    Seconds(0.3);
    Row(4)->OnClick();
    std::vector<Message> order;
    // Other messages pass between the two clicks; the filter leaves the two click kinds. The
    // second click sends the double click before its own single click.
    for (const auto& r : watcher.received)
        if (r.message == Message::ItemShopClick || r.message == Message::ItemDoubleClick) order.push_back(r.message);
    EXPECT_EQ(order, (std::vector<Message>{Message::ItemShopClick, Message::ItemDoubleClick, Message::ItemShopClick}));
    EXPECT_EQ(watcher.Count(Message::ItemShopOperation), 0u) << "a selected weapon asks for nothing";
    // Clicks further apart are two single clicks.
    watcher.Clear();
    Row(2)->OnClick();
    Seconds(0.6);
    Row(2)->OnClick();
    EXPECT_EQ(watcher.Count(Message::ItemDoubleClick), 0u);
    struct Case {
        int id;
        bool asks;
        Qorv::ItemOperationType operation;
    };
    // Entity 3 costs 5000 against 1000 credits, so its double click asks for nothing. Entity 5
    // expects no question either, because an owned weapon is equipped directly, as the last check
    // confirms.
    for (const Case& c : {Case{1, true, Qorv::ItemOperationType::Unlock}, Case{2, true, Qorv::ItemOperationType::Buy},
                          Case{3, false, Qorv::ItemOperationType::Buy}, Case{5, false, Qorv::ItemOperationType::Set}}) {
        SCOPED_TRACE(c.id);
        // Longer than the half second of a double click, so the last click of one case can't pair
        // up with the first click of the next.
        Seconds(0.6);
        watcher.Clear();
        Row(c.id)->OnClick();
        Row(c.id)->OnClick();
        bool asked = false;
        // Messages that carry a true flag are passed over. What remains are the requests, and one
        // of them has to name the expected operation.
        for (const MessageParameters& p : watcher.All(Message::ItemShopOperation))
            if (!Qorv::ExtensionMethods::Get<bool>(p, 0))
                asked = asked || Qorv::ExtensionMethods::Get<Qorv::ItemOperationType>(p, 0) == c.operation;
        EXPECT_EQ(asked, c.asks);
        // The dialog is closed by cancelling, which leaves the entity's state alone and lets the
        // next case begin without an open question.
        if (dialog->OnScreen()) Send(Message::ItemShopOperationCancel);
    }
    EXPECT_EQ(Entity(5)->State(), ItemShopState::Selected) << "an owned weapon is equipped without asking";
}

TEST_F(WeaponShop, EquippingMovesTheSelectionAndTheStackPlaceToTheNewWeapon) {
    AddEntity(4, ItemShopType::ItemPrimary, ItemShopState::Selected);
    AddEntity(5, ItemShopType::ItemPrimary, ItemShopState::Available);
    Open();
    // No place was asked for here, so the new weapon takes the one that the selected weapon of its
    // kind held: {4, -1, -1} becomes {5, -1, -1}.
    window->FillItemInformation(Entity(5));
    window->SetDetailedShopEntity();
    EXPECT_EQ(Entity(5)->State(), ItemShopState::Selected);
    EXPECT_EQ(Entity(4)->State(), ItemShopState::Available);
    EXPECT_EQ(stack->GetWeaponIDList(), (std::vector<int32_t>{5, -1, -1}));
    EXPECT_EQ(profile->GetWeaponIdInSlot(Qorv::WeaponSlot::Primary), 5);
}

TEST_F(WeaponShop, AnEquipmentSlotsRequestOpensItsKindAloneAndKeepsItsStackPlace) {
    AddEntity(4, ItemShopType::ItemPrimary, ItemShopState::Selected);
    AddEntity(5, ItemShopType::ItemPrimary, ItemShopState::Available);
    AddEntity(7, ItemShopType::ItemSecondary, ItemShopState::Available);
    AddEntity(-1, ItemShopType::ItemEmpty, ItemShopState::Available, 0);
    Open();
    // The request names the kind, the stack place 2, that the empty entry is allowed, and the
    // element now in that place. The entity is cast to Engine::Object because the parameters carry
    // objects under that type.
    Send(Message::SelectItem, MessageParameters(Qorv::MessageType::Request, ItemShopType::ItemPrimary, 2, true,
                                                static_cast<Engine::Object*>(dynamic_cast<Qorv::ShopEntity*>(Entity(-1)))));
    EXPECT_EQ(window->TypeFilter(), ItemShopType::ItemPrimary);
    EXPECT_TRUE(window->EmptyAvailable());
    EXPECT_TRUE(Row(-1)->Owner()->ActiveSelf());
    EXPECT_TRUE(Row(-1)->iconBorder.Get()->ActiveSelf());
    const auto tabs = window->Owner()->GetComponentsInChildren<Qorv::UI::WindowTabs>(true);
    EXPECT_TRUE(tabs[0]->TabButton()->Interactable());
    EXPECT_FALSE(tabs[1]->TabButton()->Interactable());
    window->FillItemInformation(Entity(5));
    window->SetDetailedShopEntity();
    // Weapon 4 keeps place 0 and 5 goes to place 2. Without the slot's request the same two calls
    // would have replaced weapon 4, as the previous test shows.
    EXPECT_EQ(stack->GetWeaponIDList(), (std::vector<int32_t>{4, -1, 5})) << "the place the slot asked for";
    window->OnClickReturn();
    EXPECT_FALSE(window->EmptyAvailable());
    watcher.Clear();
    Send(Message::RequestPage, MessageParameters(Page::Base));
    EXPECT_TRUE(tabs[1]->TabButton()->Interactable()) << "leaving the shop frees the tabs";
}

} // namespace
} // namespace QorvShooterTest

namespace QorvShooterTest {
namespace {

TEST_F(WeaponShop, TheBattleStackListShowsWithTheHeldResultTableAndListsTheStack) {
    AddEntity(4, Qorv::ItemShopType::ItemPrimary, Qorv::ItemShopState::Selected);
    AddEntity(5, Qorv::ItemShopType::ItemPrimary, Qorv::ItemShopState::Selected);
    MakeArmoury(3, {4, 5, -1});
    auto* list = Make<Qorv::UI::WindowSlots>("Slots");
    list->contentConteiner = UIObject("Content", list->Owner());
    // The list and the stack both start in these frames, and the list gets its rows from the
    // stack's answer. The empty third place gets a row as well, hence three.
    Step(2);
    EXPECT_EQ(list->Rows().Count(), 3u) << "the stack answered the list's request";
    auto* first = dynamic_cast<Qorv::UI::ItemShop*>(list->Rows().At(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ID(), 4);
    EXPECT_TRUE(first->IsScroolItem());
    struct Case {
        MessageParameters result;
        bool shown;
    };
    // The cases run in order on one list. A calculated result keeps an open list open (second
    // case), but the same message does not open one that has been closed (fourth case).
    const Case cases[] = {{MessageParameters(true, Qorv::ResultContext::TabPressed), true},
                          {MessageParameters(true, Qorv::ResultContext::CalculatedResult), true},
                          {MessageParameters(false), false},
                          {MessageParameters(true, Qorv::ResultContext::CalculatedResult), false}};
    for (const Case& c : cases) {
        Send(Message::Result, c.result);
        EXPECT_EQ(list->OnScreen(), c.shown);
    }
}

} // namespace
} // namespace QorvShooterTest
