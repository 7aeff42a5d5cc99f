#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/items/IUIItem.h"
#include "ui/widgets/ItemPriceView.h"

namespace Qorv {

class DataTimeWarp;

/// A time warp's row of the time-warp shop (item kind ItemShopBoost): name, picture, description,
/// the income it gives and its gem price.
///
/// Initialize [DataTimeWarp, IPayer]; the row follows its warp. Every press plays soundOnBuyClick;
/// when the price can be paid, Message::ItemShopBuy [TimeWarps, warp id] goes to the UI service,
/// and only when the warp was bought (its count went up) SetPage [CongratulationBoost, the
/// warp's reward, BoostShop] follows. Move does nothing.
///
/// Designer fields after UIBase's: "warpNameText", "warpIcon", "itemRewardPricePlacer",
/// "descriptionText", "buyButton", "itemGemPricePlacer", "soundOnBuyClick" (12), "id" (-1).
class ItemShopBoostTessarks : public UI::UIBase, public UI::IUIItem {
public:
    Engine::Ref<Engine::UI::Text> warpNameText;
    Engine::Ref<Engine::UI::Image> warpIcon;
    Engine::Ref<Engine::SceneObject> itemRewardPricePlacer;
    Engine::Ref<Engine::UI::Text> descriptionText;
    Engine::Ref<Engine::UI::Button> buyButton;
    Engine::Ref<Engine::SceneObject> itemGemPricePlacer;
    int soundOnBuyClick = 12;
    int id = -1;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, warpNameText);
        QORV_FIELD(v, warpIcon);
        QORV_FIELD(v, itemRewardPricePlacer);
        QORV_FIELD(v, descriptionText);
        QORV_FIELD(v, buyButton);
        QORV_FIELD(v, itemGemPricePlacer);
        QORV_FIELD(v, soundOnBuyClick);
        QORV_FIELD(v, id);
    }

    DataTimeWarp* Warp() const { return warp.Get(); }

    /// Takes warp (following its changes) and draws it.
    void UpdateItem(DataTimeWarp* value);
    /// Draws the row from its warp; a warp without a price or a reward logs an error line.
    void UpdateItem();
    /// The press's action (see the class).
    void Buy();

    // IUIItem
    void Initialize(const MessageParameters& parameters) override;
    void Move(int) override {}
    void DestroySelf() override;
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    UIItemType ItemType() const override { return UIItemType::ItemShopBoost; }

private:

    Engine::Ref<DataTimeWarp> warp;
    Engine::Ref<UI::ItemPriceView> priceViewRewardItem;
    Engine::Ref<UI::ItemPriceView> priceViewGemItem;
    Engine::Connection warpChanges;
    bool pressWired = false;
};

} // namespace Qorv
