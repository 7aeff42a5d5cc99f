#pragma once

#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/files/ReferenceType.h"
#include "editions/followers/data/ObjectGroup.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/behaviours/DragSnapper.h"
#include "ui/pages/Window.h"

#include <map>
#include <string>
#include <vector>

namespace Qorv::UI {
class ItemPriceView;
}

namespace Qorv::MABBEX {

class DataObjectMabbex;
class DataObjectsMabbex;
class ItemObjectMabbex;
class ItemSkinInformer;

/// The skins shop (meant for Page::Shop): one row (ItemObjectMabbex) per object of the group of
/// the player collection refType, made at the first showing and reordered at every showing,
/// available objects first and then in designer order; the current object's row is selected
/// when the shop shows. The selected object (Message::ItemClick [object, refType]) is shown in
/// the information panel, and while it is not available and has a price, with the price and the
/// purchase button, which can be pressed only while the player can pay. A purchase makes the
/// object bought and current; the window follows the selected object's change event.
///
/// Designer fields after Window's: "dragger", "purchaseButtonMoney", "priceParent",
/// "purchaseButtonParent", "buttonsParent", "closeButton", "skinInformerPlacer", "root",
/// "skinsToggleGroup", "skinNameText" (may be absent), "refType" (Units), "group" (None).
class WindowObjectsMabbexShop : public UI::Window {
public:
    Engine::Ref<Plix::UI::DragSnapper> dragger;
    Engine::Ref<Engine::UI::Button> purchaseButtonMoney;
    Engine::Ref<Engine::SceneObject> priceParent;
    Engine::Ref<Engine::SceneObject> purchaseButtonParent;
    Engine::Ref<Engine::SceneObject> buttonsParent;
    Engine::Ref<Engine::UI::Button> closeButton;
    Engine::Ref<Engine::SceneObject> skinInformerPlacer;
    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<Engine::UI::ToggleGroup> skinsToggleGroup;
    Engine::Ref<Engine::UI::Text> skinNameText;
    ReferenceType refType = ReferenceType::Units;
    ObjectGroup group = ObjectGroup::None;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, dragger);
        QORV_FIELD(v, purchaseButtonMoney);
        QORV_FIELD(v, priceParent);
        QORV_FIELD(v, purchaseButtonParent);
        QORV_FIELD(v, buttonsParent);
        QORV_FIELD(v, closeButton);
        QORV_FIELD(v, skinInformerPlacer);
        QORV_FIELD(v, root);
        QORV_FIELD(v, skinsToggleGroup);
        QORV_FIELD(v, skinNameText);
        QORV_FIELD(v, refType);
        QORV_FIELD(v, group);
    }

    std::string Description() const override { return "[WindowObjectsMabbexShop] " + Name(); }
    /// The base, then the rows (made once), their order and the current object's row selected.
    void AfterShow(const MessageParameters& parameters) override;
    /// The base; then ItemClick [object, refType] selects the object.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// The selection, followed through its change event until the next one.
    void SetupCurrentPurchase(DataObjectMabbex* object);
    /// The selection's name, its panel, and the purchase holders.
    void UpdateInfo();
    /// Buys the selection with the in-game currency (nothing without one or when it cannot be paid).
    void OnPurchaseMoneyClick();
    /// Orders the rows: available objects first, then by designer order.
    void UpdateItemsOrders();

    DataObjectMabbex* Selected() const { return dataToPurchase.Get(); }
    int CurrentItem() const { return currentItem; }
    /// The row of a designer record id, or nullptr.
    ItemObjectMabbex* Row(const std::string& id) const;
    ItemSkinInformer* Informer() const { return skinInformer.Get(); }
    UI::ItemPriceView* Price() const;
    /// The collection of refType, looked up while absent.
    DataObjectsMabbex* Objects();

protected:
    void OnCreated() override;

private:
    void MakeRows();

    std::vector<Engine::Ref<DataObjectMabbex>> list;
    std::map<std::string, Engine::Ref<ItemObjectMabbex>> items;
    Engine::Ref<ItemSkinInformer> skinInformer;
    Engine::Ref<DataObjectsMabbex> dataObjects;
    Engine::Ref<DataObjectMabbex> dataToPurchase;
    Engine::Connection selectionWatch;
    int currentItem = 0;
    Engine::Ref<UI::ItemPriceView> itemPrice;
    bool rowsMade = false;
};

} // namespace Qorv::MABBEX
