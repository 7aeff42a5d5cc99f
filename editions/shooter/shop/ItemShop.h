#pragma once

#include "core/bus/ISubscriber.h"
#include "core/bus/SubscriberSender.h"
#include "editions/shooter/shop/IItemShop.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <string>

namespace Qorv::UI {

/// One row of the weapon shop for one shop entity: its title and picture, a mark for new entities
/// and its state: Locked (lock, the rank level, the price), Priced (the price and the buy button),
/// Selected (the equipped mark), Available (bought, "iSelect"). The buy button is on exactly when
/// the entity can be afforded: Priced, a Credits price, and the profile's credits reach it (an
/// entity without a Credits price is never buyable). A click sends ItemShopClick [row]; a second
/// click within doubleClickTime sends ItemDoubleClick [row] first. Rows are laid out in a line,
/// (width + 12) x their index in the entity database apart.
///
/// Made with [index, entity] by the shop window, or with [index, entity id, name, icon, title,
/// kind] by the battle stack list. Designer fields after UIBase's: "title", "icon", "iconLocked",
/// "iconSelected", "iconBorder", "iconNewOpen", "price", "iconNonMoney", "iconBuy", "buttonBuy",
/// "iconBought", "level", "doubleClickTime" (0.5 s).
class ItemShop : public UIBase, public IItemShop, public SubscriberSender {
public:
    /// Pixels between two rows.
    static constexpr float Gap = 12.0f;

    Engine::Ref<Engine::UI::Text> title;
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::SceneObject> iconLocked;
    Engine::Ref<Engine::SceneObject> iconSelected;
    Engine::Ref<Engine::SceneObject> iconBorder;
    Engine::Ref<Engine::SceneObject> iconNewOpen;
    Engine::Ref<Engine::UI::Text> price;
    Engine::Ref<Engine::SceneObject> iconNonMoney;
    Engine::Ref<Engine::SceneObject> iconBuy;
    Engine::Ref<Engine::UI::Button> buttonBuy;
    Engine::Ref<Engine::SceneObject> iconBought;
    Engine::Ref<Engine::UI::Text> level;
    float doubleClickTime = 0.5f;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, title);
        QORV_FIELD(v, icon);
        QORV_FIELD(v, iconLocked);
        QORV_FIELD(v, iconSelected);
        QORV_FIELD(v, iconBorder);
        QORV_FIELD(v, iconNewOpen);
        QORV_FIELD(v, price);
        QORV_FIELD(v, iconNonMoney);
        QORV_FIELD(v, iconBuy);
        QORV_FIELD(v, buttonBuy);
        QORV_FIELD(v, iconBought);
        QORV_FIELD(v, level);
        QORV_FIELD(v, doubleClickTime);
    }

    std::string Description() const override;
    void SetDescription(const std::string&) override {}

    // IItemShop
    void ResetIcons() override;
    void SetShopItemStateIcon(IShopEntity* entity) override;
    void SetCurrentBorder(bool on) override;
    void Active(bool on) override;
    void ResetNewStatus() override;
    Qorv::ItemShopType ItemShopType() const override { return itemType; }
    std::string RowName() const override;
    void SetRowName(const std::string& value) override;
    bool IsScroolItem() const override { return isScroolItem; }
    void SetIsScroolItem(bool value) override { isScroolItem = value; }
    void ToFirst() override;

    // IUIItem
    void Initialize(const MessageParameters& parameters) override;
    void Move(int) override {}
    void DestroySelf() override;
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    UIItemType ItemType() const override { return UIItemType::ItemShop; }

    /// The click (see the class).
    void OnClick();
    /// ItemShopBuy [row].
    void Buy();
    /// ItemShopSelect [row].
    void Select();
    /// Whether a first click waits for a second.
    bool Clicked() const { return clicked; }

    /// Whether the entity can be bought now (see the class).
    static bool Affordable(const IShopEntity* entity);

private:
    static Engine::Routine WaitSecondClick(Engine::Ref<ItemShop> self, float seconds);
    void PriceDisplay(IShopEntity* entity);

    int id = 0;
    Qorv::ItemShopType itemType = Qorv::ItemShopType::ItemEmpty;
    bool isScroolItem = false;
    bool clicked = false;
    Engine::RoutineHandle clickRoutine;
};

} // namespace Qorv::UI
