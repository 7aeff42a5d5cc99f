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

/// A placeholder list item (item kind ItemSpecButton): it reports its kind and can destroy
/// itself; Initialize, Move and its id are not supported (an error line each).
///
/// Designer fields after UIBase's: "backImage", "icon", "text", "button", "backImagePath",
/// "iconPath" (empty), "id" (-1).
class ItemSpecButtonTessarks : public UI::UIBase, public UI::IUIItem {
public:
    Engine::Ref<Engine::UI::Image> backImage;
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Text> text;
    Engine::Ref<Engine::UI::Button> button;
    std::string backImagePath;
    std::string iconPath;
    int id = -1;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, backImage);
        QORV_FIELD(v, icon);
        QORV_FIELD(v, text);
        QORV_FIELD(v, button);
        QORV_FIELD(v, backImagePath);
        QORV_FIELD(v, iconPath);
        QORV_FIELD(v, id);
    }

    void Initialize(const MessageParameters& parameters) override;
    void Move(int index) override;
    void DestroySelf() override;
    int ID() const override;
    void SetID(int value) override;
    UIItemType ItemType() const override { return UIItemType::ItemSpecButton; }
};

} // namespace Qorv
