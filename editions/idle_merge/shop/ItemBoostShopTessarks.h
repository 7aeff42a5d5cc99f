#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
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

class IPrice;
class ReferenceBonusGrade;

/// A single upgrade grade with its price (item kind ItemBoostShop); no shipped window makes it.
///
/// Initialize [ReferenceBonusGrade, IPayer]. The buy button hides without a price and is
/// interactable while the price can be paid. Buying sends Message::ItemShopBuy [PermatentBonuses,
/// the id of the upgrade line that holds the grade] (the shop buys lines, not grades; the grade's
/// own id when no line of the player holds it). Move does nothing.
///
/// Designer fields after UIBase's: "unitName", "unitIcon", "descriptionText", "buttonBuy",
/// "buttonContextPlacer", "costContextPlacer", "id" (-1).
class ItemBoostShopTessarks : public UI::UIBase, public UI::IUIItem {
public:
    Engine::Ref<Engine::UI::Text> unitName;
    Engine::Ref<Engine::UI::Image> unitIcon;
    Engine::Ref<Engine::UI::Text> descriptionText;
    Engine::Ref<Engine::UI::Button> buttonBuy;
    Engine::Ref<Engine::SceneObject> buttonContextPlacer;
    Engine::Ref<Engine::SceneObject> costContextPlacer;
    int id = -1;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, unitName);
        QORV_FIELD(v, unitIcon);
        QORV_FIELD(v, descriptionText);
        QORV_FIELD(v, buttonBuy);
        QORV_FIELD(v, buttonContextPlacer);
        QORV_FIELD(v, costContextPlacer);
        QORV_FIELD(v, id);
    }

    /// Draws the price and the button.
    void UpdateItem();
    /// The press's action (see the class).
    void Buy();
    /// The id Buy sends: the upgrade line holding the grade, else the grade's own id.
    std::string LineId() const;

    // IUIItem
    void Initialize(const MessageParameters& parameters) override;
    void Move(int) override {}
    void DestroySelf() override;
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    UIItemType ItemType() const override { return UIItemType::ItemBoostShop; }

private:
    Engine::Ref<ReferenceBonusGrade> bonusData;
    Engine::Ref<IPrice> priceInfo;
    Engine::Ref<UI::ItemPriceView> buttonBuyItem;
    std::string unitIconPath;
    std::string unitDescription;
    bool pressWired = false;
};

} // namespace Qorv
