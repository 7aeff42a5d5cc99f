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

#include <string>

namespace Qorv {

class DataPermanentBonus;
class IPrice;
class ReferenceBonusGrade;

/// An upgrade line's row of the upgrade shop (item kind ItemShopTycoon): the next grade (or the
/// current one at the last grade) with the current and next value of its first setting, and a
/// button that buys one grade. At the last grade, or with a next grade without a price, the
/// button reads "c_max_level", cannot be pressed, and the price, arrow and target value hide.
///
/// Initialize [DataPermanentBonus, IPayer]; the row follows its line. Buying sends
/// Message::ItemShopBuy [PermatentBonuses, line id] to the UI service. Move does nothing.
///
/// Designer fields after UIBase's: "unitIcon", "descriptionText", "levelText", "amountFromText",
/// "arrowPlacer", "amountToText", "buttonBuyText", "itemPricePlacer", "buyButton", "saleText",
/// "saleIcon", "saleIconPath" (empty), "id" (-1).
class ItemShopTycoonTessarks : public UI::UIBase, public UI::IUIItem {
public:
    Engine::Ref<Engine::UI::Image> unitIcon;
    Engine::Ref<Engine::UI::Text> descriptionText;
    Engine::Ref<Engine::UI::Text> levelText;
    Engine::Ref<Engine::UI::Text> amountFromText;
    Engine::Ref<Engine::SceneObject> arrowPlacer;
    Engine::Ref<Engine::UI::Text> amountToText;
    Engine::Ref<Engine::UI::Text> buttonBuyText;
    Engine::Ref<Engine::SceneObject> itemPricePlacer;
    Engine::Ref<Engine::UI::Button> buyButton;
    Engine::Ref<Engine::UI::Text> saleText;
    Engine::Ref<Engine::UI::Image> saleIcon;
    std::string saleIconPath;
    int id = -1;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, unitIcon);
        QORV_FIELD(v, descriptionText);
        QORV_FIELD(v, levelText);
        QORV_FIELD(v, amountFromText);
        QORV_FIELD(v, arrowPlacer);
        QORV_FIELD(v, amountToText);
        QORV_FIELD(v, buttonBuyText);
        QORV_FIELD(v, itemPricePlacer);
        QORV_FIELD(v, buyButton);
        QORV_FIELD(v, saleText);
        QORV_FIELD(v, saleIcon);
        QORV_FIELD(v, saleIconPath);
        QORV_FIELD(v, id);
    }

    DataPermanentBonus* Line() const { return bonuses.Get(); }
    IPrice* PriceInfo() const { return priceInfo.Get(); }

    /// Takes line (following its changes) and draws it.
    void UpdateItem(DataPermanentBonus* line);
    /// Draws the row from its line (see the class).
    void UpdateItem();
    /// The press's action.
    void Buy();

    // IUIItem
    void Initialize(const MessageParameters& parameters) override;
    void Move(int) override {}
    void DestroySelf() override;
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    UIItemType ItemType() const override { return UIItemType::ItemShopTycoon; }

private:
    Engine::Ref<DataPermanentBonus> bonuses;
    Engine::Ref<IPrice> priceInfo;
    Engine::Ref<UI::ItemPriceView> priceViewVerticalItem;
    Engine::Connection lineChanges;
    bool pressWired = false;
};

/// The first setting of grade as a percentage ("25.0%"); empty without a setting.
std::string FirstSettingPercent(const ReferenceBonusGrade& grade);

} // namespace Qorv
