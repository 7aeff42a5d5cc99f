#pragma once

#include "action/weapons/contracts/ItemOperationType.h"
#include "core/types/ItemShopType.h"
#include "editions/shooter/ItemRows.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

#include <string>
#include <vector>

namespace Qorv {
class IShopEntity;
}

namespace Qorv::UI {

class IItemShop;
class IShopTabs;

/// The weapon shop: one row (UIItemType::ItemShop) per offered shop entity of the entity database,
/// filtered by the selected tab's kind, and a detail panel (title, description, damage, cage and
/// dispersion bars, and the buttons Buy, Sell, Set and Unlock) for the entity in focus. It never
/// changes an entity itself: Buy, Sell and Unlock are asked for (ItemShopOperation [entity,
/// operation, caption title, caption text]) and the confirmation dialog answers; the item shop
/// controller carries the confirmed operation out and answers RefreshShopItemStats [Answer], which
/// redraws every row and the panel. Set needs no confirmation. Everything goes through the router,
/// which brings the window's own messages back to it.
///
/// An equipment slot's request (SelectItem [Request, kind, place, allow empty, entity]) opens the
/// tab of the slot's kind alone and equips the slot's entity; until the shop is left, what is set
/// goes to that place of the weapon stack (place 0 otherwise). Set tells the profile and the stack
/// first (WeaponChase [id, kind, slot, place]), then the controller (the applied Set), so that the
/// controller keeps the new weapon selected and lets the replaced one go.
///
/// Designer fields after Window's: "itemsContainer", "detailItemDamage", "detailItemCage",
/// "detailItemDispersion", "detailItemDescription", "detailItemTitle", "detailItemBuy",
/// "detailItemSell", "detailItemSet", "detailItemUnlock".
class WindowShop : public Window {
public:
    Engine::Ref<Engine::SceneObject> itemsContainer;
    Engine::Ref<Engine::UI::Image> detailItemDamage;
    Engine::Ref<Engine::UI::Image> detailItemCage;
    Engine::Ref<Engine::UI::Image> detailItemDispersion;
    Engine::Ref<Engine::UI::Text> detailItemDescription;
    Engine::Ref<Engine::UI::Text> detailItemTitle;
    Engine::Ref<Engine::UI::Button> detailItemBuy;
    Engine::Ref<Engine::UI::Button> detailItemSell;
    Engine::Ref<Engine::UI::Button> detailItemSet;
    Engine::Ref<Engine::UI::Button> detailItemUnlock;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, itemsContainer);
        QORV_FIELD(v, detailItemDamage);
        QORV_FIELD(v, detailItemCage);
        QORV_FIELD(v, detailItemDispersion);
        QORV_FIELD(v, detailItemDescription);
        QORV_FIELD(v, detailItemTitle);
        QORV_FIELD(v, detailItemBuy);
        QORV_FIELD(v, detailItemSell);
        QORV_FIELD(v, detailItemSet);
        QORV_FIELD(v, detailItemUnlock);
    }

    std::string Description() const override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    void AfterShow(const MessageParameters& parameters) override;
    void AfterHide(const MessageParameters& parameters) override;

    /// Asks for Buy of the detailed entity when it can be bought.
    void BuyDetailedShopEntity();
    /// Asks for Sell of the detailed entity.
    void SellDetailedShopEntity();
    /// Equips the detailed entity (see the class).
    void SetDetailedShopEntity();
    /// Asks for Unlock of the detailed entity when it is locked.
    void UnlockDetailedShopEntity();
    /// Asks for Buy of the row's entity; false without a row.
    bool BuyItem(IItemShop* row);
    /// ToHangar; the empty item is no longer offered and the equipment place is forgotten.
    void OnClickReturn();
    void CloseWindow() { Show(false, {}); }

    /// The row of that entity id, or nullptr (logged).
    IItemShop* GetItemShop(int id);
    /// The tab of that kind, or nullptr (logged).
    IShopTabs* GetShopTab(ItemShopType kind);
    void SetInteractableTab(ItemShopType kind);
    void SetInteractableTab(bool on);
    void CollapseAll();
    /// Shows and hides the rows by typeFilter (see the class).
    void Filter();
    /// Requests the entities' refresh, redraws the rows of the kind shown and the panel.
    void RefreshStatsIcons();
    /// Fills the detail panel with the entity (nothing for none).
    void FillItemInformation(IShopEntity* entity);

    /// The rows, built on first use.
    std::vector<IItemShop*> ItemsShop();
    ItemShopType TypeFilter() const { return typeFilter; }
    bool EmptyAvailable() const { return emptyAwailable; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void BuildRows();
    void EquipRequest(const MessageParameters& parameters);
    void DoubleClick(IItemShop* row);
    void RowClick(IItemShop* row);
    void Request(IShopEntity* entity, ItemOperationType operation, const char* title, const char* text);
    std::vector<IShopTabs*> Tabs() const;
    static IShopEntity* EntityOf(const IItemShop* row);
    static IShopEntity* Detailed();

    bool itemsInited = false;
    bool rowsBuilt = false;
    ItemRows itemsShop;
    std::vector<Engine::Ref<Engine::Object>> shopTabs;
    ItemShopType typeFilter = ItemShopType::ItemPrimary;
    bool fromEquipment = false;
    bool emptyAwailable = false;
    // The stack place an equipment slot asked for; -1 when the shop was opened otherwise.
    int equipmentPlace = -1;
};

} // namespace Qorv::UI
