/*
 * Runs the shop window: rows for the offered entities, tabs that choose the kind on screen, and a
 * detail panel with its operations. The rows are built the first time they are asked for and hold
 * ids only, so entities are looked up in the database when needed. The entity in the panel is kept
 * by the item shop controller, and the buy, sell, unlock and set methods act on that one.
 * Operations leave as messages; results and profile updates come back through Reaction and redraw
 * the rows. A request from the equipment also sets the place and whether empty items show.
 */
#include "editions/shooter/shop/WindowShop.h"

#include "action/weapons/contracts/IItemShopController.h"
#include "action/weapons/contracts/IShopEntity.h"
#include "action/weapons/contracts/MessageType.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IGameStateHandler.h"
#include "core/contracts/ILocalization.h"
#include "core/contracts/IUI.h"
#include "action/weapons/contracts/IEntitiesContainer.h"
#include "data/contracts/IWeaponEntity.h"
#include "data/profile/IProfile.h"
#include "data/settings/Settings.h"
#include "editions/shooter/EntityTitle.h"
#include "editions/shooter/ShooterService.h"
#include "editions/shooter/shop/IItemShop.h"
#include "editions/shooter/shop/ItemShop.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "ui/shop/IShopTabs.h"
#include "ui/shop/WindowTabs.h"

namespace Qorv::UI {

namespace {

// Looked up at each call and null without the service, so callers check the result.
IEntitiesContainer* Database() { return ShooterService<IEntitiesContainer>(Qorv::StaticType::Entities); }

IItemShopController* Controller() {
    return ShooterService<IItemShopController>(Qorv::StaticType::ItemShopController);
}

// The page on screen: the game state's, or the router's without a game-state service.
Page CurrentPage() {
    if (auto* state = ShooterService<IGameStateHandler>(Qorv::StaticType::GameStateHandler)) return state->CurrentPage();
    auto* ui = ShooterService<IUI>(Qorv::StaticType::UI);
    return ui ? ui->CurrentPage() : Page::None;
}

// Takes no account of the entity's state, unlike ItemShop::Affordable. The entity must not be
// null; a missing profile or a negative cost gives false.
bool CreditsReach(const IShopEntity* entity) {
    auto* profile = ShooterService<IProfile>(Qorv::StaticType::Profile);
    const int32_t cost = static_cast<int32_t>(entity->Cost());
    return profile && cost >= 0 && profile->Credits() >= cost;
}

void ShowButton(const Engine::Ref<Engine::UI::Button>& button, bool show) {
    if (Engine::UI::Button* found = button.Get()) found->Owner()->SetActive(show);
}

// The setting's current value becomes the fill amount as it is, without scaling.
void Bar(const Engine::Ref<Engine::UI::Image>& bar, const Settings* settings, SettingName name) {
    if (Engine::UI::Image* image = bar.Get(); image && settings) image->SetFillAmount(settings->Item(name)->current);
}

} // namespace

std::string WindowShop::Description() const { return "[WindowShop] " + Owner()->Name(); }

void WindowShop::OnCreated() {
    Window::OnCreated();
    // The kind shown until a tab or an equipment request chooses another.
    typeFilter = ItemShopType::ItemPrimary;
    shopTabs.clear();
    for (WindowTabs* tab : Owner()->GetComponentsInChildren<WindowTabs>(true)) shopTabs.emplace_back(tab);
}

void WindowShop::OnDestroyed() { Window::OnDestroyed(); }

// Leaves out tabs that have gone since OnCreated, so callers need no null check on the entries.
std::vector<IShopTabs*> WindowShop::Tabs() const {
    std::vector<IShopTabs*> out;
    for (const auto& tab : shopTabs)
        if (auto* found = dynamic_cast<IShopTabs*>(tab.Get())) out.push_back(found);
    return out;
}

IShopEntity* WindowShop::EntityOf(const IItemShop* row) {
    IEntitiesContainer* database = Database();
    return row && database ? database->GetShopEntityByID(row->ID()) : nullptr;
}

IShopEntity* WindowShop::Detailed() {
    IItemShopController* controller = Controller();
    return controller ? controller->DetailedEntity() : nullptr;
}

void WindowShop::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    // False on a first show before the rows were built, so the refresh is skipped then.
    if (itemsInited) RefreshStatsIcons();
}

void WindowShop::AfterHide(const MessageParameters& parameters) {
    Window::AfterHide(parameters);
    // Undoes the narrowing to one kind that EquipRequest makes, so the next visit starts with
    // every tab enabled.
    SetInteractableTab(true);
    itemsInited = true;
}

// Builds the rows on the first call, so any method that goes through here may trigger the build.
std::vector<IItemShop*> WindowShop::ItemsShop() {
    if (!rowsBuilt) BuildRows();
    std::vector<IItemShop*> out;
    for (IUIItem* item : itemsShop.Items())
        if (auto* row = dynamic_cast<IItemShop*>(item)) out.push_back(row);
    return out;
}

void WindowShop::BuildRows() {
    // Set before the work, because Filter at the end calls ItemsShop again and would otherwise
    // start a second build without end. It also means that ItemsShop does not retry after a
    // missing database.
    rowsBuilt = true;
    IEntitiesContainer* database = Database();
    if (!database) {
        Engine::Log::Warning(Description() + ": no entity database; the shop has no rows", this);
        return;
    }
    Engine::SceneObject* parent = itemsContainer.Get() ? itemsContainer.Get() : Owner();
    const std::vector<IShopEntity*> all = database->ShopEntities();
    std::vector<Engine::Object*> rows;
    for (size_t i = 0; i < all.size(); ++i) {
        IShopEntity* entity = all[i];
        // An entity not offered gets no row, but keeps its place in the line.
        if (!entity->IsAvailable()) continue;
        // The row gets the entity's index, not the number of rows made so far: if entity 1 of 0,
        // 1, 2 is not offered, rows 200 wide stand at x = 0 and x = 424.
        auto* row = dynamic_cast<IItemShop*>(itemsShop.Create(
            UIItemType::ItemShop, parent, MessageParameters(static_cast<int>(i), dynamic_cast<Engine::Object*>(entity))));
        if (row) row->SetRowName(entity->Name());
        if (auto* object = dynamic_cast<Engine::Object*>(row)) rows.push_back(object);
    }
    Event(Qorv::Message::ShopInited, MessageParameters(rows));
    itemsInited = true;
    // The rows start hidden or shown as the kind on screen asks, not all at once.
    Filter();
}

// Empty items ignore the chosen kind: they show whenever an equipment request allowed them, and
// move ahead of their siblings. Other rows show only if their kind equals typeFilter.
void WindowShop::Filter() {
    for (IItemShop* row : ItemsShop()) {
        if (row->ItemShopType() == ItemShopType::ItemEmpty) {
            row->Active(emptyAwailable);
            row->ToFirst();
        } else {
            row->Active(row->ItemShopType() == typeFilter);
        }
    }
}

// Redraws only the rows of the kind on screen, the others keeping what they show, then fills the
// panel again from the detailed entity. Nothing happens before the window is initialized.
void WindowShop::RefreshStatsIcons() {
    if (!Inited()) return;
    Event(Qorv::Message::RefreshShopItemStats, MessageParameters(MessageType::Request));
    for (IItemShop* row : ItemsShop())
        if (row->ItemShopType() == typeFilter) row->SetShopItemStateIcon(EntityOf(row));
    FillItemInformation(Detailed());
    Event(Qorv::Message::StatisticUpdate, {});
}

void WindowShop::FillItemInformation(IShopEntity* entity) {
    if (!entity) return;
    // Makes this the detailed entity first, so the panel's buttons act on the entity the panel
    // shows.
    if (IItemShopController* controller = Controller()) controller->SetDetailedEntity(entity);
    // All four go off before the choice below, so no button of the last entity stays on.
    for (const auto* button : {&detailItemBuy, &detailItemSell, &detailItemSet, &detailItemUnlock}) ShowButton(*button, false);
    // An empty item can only be set, whatever its state says.
    if (entity->ItemShopType() == ItemShopType::ItemEmpty) {
        ShowButton(detailItemSet, true);
    } else {
        switch (entity->State()) {
        case ItemShopState::Locked: ShowButton(detailItemUnlock, true); break;
        // A Priced entity out of reach shows no button at all: with a cost of 500 and 499 credits,
        // all four stay hidden.
        case ItemShopState::Priced: ShowButton(detailItemBuy, ItemShop::Affordable(entity)); break;
        case ItemShopState::Selected: ShowButton(detailItemSell, true); break;
        case ItemShopState::Available:
            ShowButton(detailItemSell, CreditsReach(entity));
            ShowButton(detailItemSet, true);
            break;
        }
    }
    using ExtensionMethods::Translate;
    if (Engine::UI::Text* text = detailItemDescription.Get()) text->SetText(Translate(entity->Description()));
    if (Engine::UI::Text* text = detailItemTitle.Get()) text->SetText(EntityTitle(entity));
    // The empty item and the entities of negative ids are no weapons: the bars keep their values.
    IEntitiesContainer* database = entity->ID() >= 0 ? Database() : nullptr;
    IWeaponEntity* weapon = database ? database->GetWeaponByID(entity->ID()) : nullptr;
    // A weapon with a negative id counts as none too, so the bars are left alone.
    if (!weapon || weapon->ID() < 0) return;
    const Settings* settings = weapon->Settings();
    Bar(detailItemDamage, settings, SettingName::Damage);
    Bar(detailItemCage, settings, SettingName::Cage);
    Bar(detailItemDispersion, settings, SettingName::Scatter);
}

// Only sends the operation, with the question's title and text already translated from their keys;
// nothing is bought, sold or unlocked here.
void WindowShop::Request(IShopEntity* entity, ItemOperationType operation, const char* title, const char* text) {
    Event(Qorv::Message::ItemShopOperation,
          MessageParameters(dynamic_cast<Engine::Object*>(entity), operation, ExtensionMethods::Translate(title),
                            ExtensionMethods::Translate(text)));
}

void WindowShop::BuyDetailedShopEntity() {
    IShopEntity* entity = Detailed();
    // The entity itself decides whether it can be bought; if it refuses, no message goes out.
    if (entity && entity->IsBuyAvailable()) Request(entity, ItemOperationType::Buy, "iBuySure", "iBuySureText");
}

void WindowShop::SellDetailedShopEntity() {
    if (IShopEntity* entity = Detailed()) Request(entity, ItemOperationType::Sell, "iSellSure", "iSellSureText");
}

void WindowShop::UnlockDetailedShopEntity() {
    IShopEntity* entity = Detailed();
    if (entity && entity->State() == ItemShopState::Locked)
        Request(entity, ItemOperationType::Unlock, "iUnlockSure", "iUnlockSureText");
}

// Puts the detailed entity into the chosen equipment place with three messages: the weapon change,
// the Set operation and the answer to whoever asked for a selection.
void WindowShop::SetDetailedShopEntity() {
    IShopEntity* entity = Detailed();
    if (!entity) return;
    auto* object = dynamic_cast<Engine::Object*>(entity);
    // Without a place chosen by an equipment request the value is -1 and place 0 is used; a chosen
    // 2 stays 2.
    const int place = equipmentPlace >= 0 ? equipmentPlace : 0;
    Event(Qorv::Message::WeaponChase, MessageParameters(entity->ID(), entity->ItemShopType(), entity->Slot(), place));
    Event(Qorv::Message::ItemShopOperation, MessageParameters(true, object, ItemOperationType::Set, true));
    // Sent as an Answer, while Reaction takes only a Request, so hearing this message does not
    // start EquipRequest again.
    Event(Qorv::Message::SelectItem, MessageParameters(MessageType::Answer, object, fromEquipment));
    // Cleared after the answer, so a later set made from the shop itself is not reported as coming
    // from the equipment.
    fromEquipment = false;
}

// The result tells only whether there was a row, not whether a request was sent or granted.
bool WindowShop::BuyItem(IItemShop* row) {
    if (!row) {
        Engine::Log::Info("[Window Shop] item is empty for Buy process!", this);
        return false;
    }
    if (IShopEntity* entity = EntityOf(row)) Request(entity, ItemOperationType::Buy, "iBuySure", "iBuySureText");
    return true;
}

void WindowShop::OnClickReturn() {
    Event(Qorv::Message::ToHangar, {});
    // Leaves the equipment mode: the next Filter hides the empty items, and a later set falls back
    // to place 0.
    emptyAwailable = false;
    equipmentPlace = -1;
}

// Entities that are not offered have no row, so their ids end in the error and nullptr as well.
IItemShop* WindowShop::GetItemShop(int id) {
    for (IItemShop* row : ItemsShop())
        if (row->ID() == id) return row;
    Engine::Log::Error("[WindowShop] The system try to get unknown shop item by ID " + std::to_string(id), this);
    return nullptr;
}

IShopTabs* WindowShop::GetShopTab(ItemShopType kind) {
    for (IShopTabs* tab : Tabs())
        if (tab->ItemType() == kind) return tab;
    Engine::Log::Error("[Window shop] Try to get NonExistence Tab by type " + ToString(kind), this);
    return nullptr;
}

// Leaves only the tabs of this kind enabled; the bool overload below switches all of them alike.
void WindowShop::SetInteractableTab(ItemShopType kind) {
    for (IShopTabs* tab : Tabs()) tab->SetEnabled(tab->ItemType() == kind);
}

void WindowShop::SetInteractableTab(bool on) {
    for (IShopTabs* tab : Tabs()) tab->SetEnabled(on);
}

void WindowShop::CollapseAll() {
    for (IShopTabs* tab : Tabs()) tab->Collapse();
}

void WindowShop::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    Window::Reaction(message, parameters);
    switch (message) {
    case Qorv::Message::Result:
    case Qorv::Message::UpdateProfileInfo:
        // Only a message carrying true redraws the rows.
        if (Get<bool>(parameters, 0)) RefreshStatsIcons();
        break;
    case Qorv::Message::ItemShopBuy:
        if (IItemShop* row = Get<IItemShop*>(parameters, 0)) {
            BuyItem(row);
            RefreshStatsIcons();
            Filter();
            // Last, because the refresh above shows the "new" mark again from IsNew.
            row->ResetNewStatus();
        }
        break;
    case Qorv::Message::ItemShopSelect:
        if (IItemShop* row = Get<IItemShop*>(parameters, 0)) {
            Event(Qorv::Message::ItemChange, MessageParameters(dynamic_cast<Engine::Object*>(EntityOf(row))));
            row->SetShopItemStateIcon(EntityOf(row));
            Filter();
            // After the redraw for the same reason as in ItemShopBuy: SetShopItemStateIcon may
            // bring the mark back.
            row->ResetNewStatus();
        }
        break;
    case Qorv::Message::ItemShopClick: RowClick(Get<IItemShop*>(parameters, 0)); break;
    case Qorv::Message::TabShopSelect:
        if (auto* tab = Get<WindowTabs*>(parameters, 0)) {
            // All tabs collapse before the chosen one opens, so one opened earlier does not stay
            // open beside it. The filter needs the new kind before it runs.
            CollapseAll();
            typeFilter = tab->ItemType();
            Filter();
            tab->Open();
        }
        break;
    case Qorv::Message::AddToStackNew:
        // The message sent below carries true, so if the window hears it, this test stops it from
        // being sent again.
        if (!Get<bool>(parameters, 0))
            if (IShopEntity* entity = Detailed())
                Event(Qorv::Message::AddToStackNew, MessageParameters(entity->ID(), entity->ItemShopType(), true));
        break;
    case Qorv::Message::BuyDetailedEntity:
        if (Detailed()) {
            BuyDetailedShopEntity();
            RefreshStatsIcons();
        }
        break;
    case Qorv::Message::SelectItem:
        // Checks that a MessageType is there at all before reading it, so a message without one is
        // not taken for a request.
        if (parameters.FindValue(&ParameterDetail::TypeOf<MessageType>, 0) &&
            Get<MessageType>(parameters, 0) == MessageType::Request)
            EquipRequest(parameters);
        break;
    case Qorv::Message::ItemDoubleClick: DoubleClick(Get<IItemShop*>(parameters, 0)); break;
    case Qorv::Message::RefreshShopItemStats:
        // Only an Answer counts: RefreshStatsIcons sends this same message as a Request, and
        // reacting to that would make it call itself.
        if (parameters.FindValue(&ParameterDetail::TypeOf<MessageType>, 0) &&
            Get<MessageType>(parameters, 0) == MessageType::Answer)
            RefreshStatsIcons();
        break;
    default: break;
    }
}

void WindowShop::RowClick(IItemShop* row) {
    if (!row) {
        Engine::Log::Error("Item is null!", this);
        return;
    }
    IShopEntity* entity = EntityOf(row);
    // The panel follows the click on the shop page only; on other pages the click just moves the
    // border and, for a primary item, sends the weapon.
    if (CurrentPage() == Page::Shop) {
        FillItemInformation(entity);
        row->ResetNewStatus();
    }
    // Goes through all rows, so the border leaves the row that had it before.
    for (IItemShop* other : ItemsShop()) other->SetCurrentBorder(other == row);
    if (row->ItemShopType() == ItemShopType::ItemPrimary) {
        IEntitiesContainer* database = Database();
        IWeaponEntity* weapon = database ? database->GetWeaponByID(row->ID()) : nullptr;
        Event(Qorv::Message::ItemShopChase, MessageParameters(dynamic_cast<Engine::Object*>(weapon)));
    }
}

// Does the natural next step for the entity's state: a Locked one asks to unlock, a Priced one to
// buy, an Available one is set, and a Selected one needs nothing.
void WindowShop::DoubleClick(IItemShop* row) {
    IShopEntity* entity = EntityOf(row);
    if (!entity) return;
    // Must come before the switch, since the methods called there take their entity from the
    // controller.
    if (IItemShopController* controller = Controller()) controller->SetDetailedEntity(entity);
    switch (entity->State()) {
    case ItemShopState::Locked: UnlockDetailedShopEntity(); break;
    case ItemShopState::Priced: BuyDetailedShopEntity(); break;
    case ItemShopState::Available: SetDetailedShopEntity(); break;
    case ItemShopState::Selected: break;
    }
}

// Opens the shop for one equipment place: switches to the tab of the wanted kind, disables the
// others, shows the slot's entity and sets it at once, then marks its row with a click message.
void WindowShop::EquipRequest(const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    fromEquipment = true;
    IShopEntity* entity = Get<IShopEntity*>(parameters, 0);
    if (!entity) {
        Engine::Log::Error("[Window Shop] comand to set item type !curentSlotEntity == null!", this);
        return;
    }
    const ItemShopType kind = Get<ItemShopType>(parameters, 0);
    IShopTabs* tab = GetShopTab(kind);
    // A kind without a tab ends here, before the place and the empty-item flag change.
    if (!tab) return;
    equipmentPlace = Get<int>(parameters, 0);
    // Stored before TabShopSelect goes out, because the reaction to that message runs Filter,
    // which reads this flag.
    emptyAwailable = Get<bool>(parameters, 0);
    Event(Qorv::Message::TabShopSelect, MessageParameters(dynamic_cast<Engine::Object*>(tab), kind));
    SetInteractableTab(kind);
    IItemShop* row = GetItemShop(entity->ID());
    // Has to precede the next call, which sets the detailed entity chosen here.
    FillItemInformation(entity);
    SetDetailedShopEntity();
    Event(Qorv::Message::ItemShopClick, MessageParameters(dynamic_cast<Engine::Object*>(row)));
}

} // namespace Qorv::UI
