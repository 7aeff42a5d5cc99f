#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "editions/idle_merge/shop/OpenExchangeWindowFromShop.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/items/IUIItem.h"
#include "ui/widgets/ItemPriceView.h"

#include <string>

namespace Qorv {

class DataCollection;
class DataPermanentBonus;
class IPrice;
class ReferenceBonusGrade;

/// One grade of an upgrade line in the ship shop's upgrades tab (item kind ItemShopOthers): owned
/// (the line is at or above it: the buy button shows but cannot be pressed, the owned mark is
/// shown), next (the price button under buttonContextPlacer), or locked (the button hidden, the
/// lock shown).
///
/// Initialize [ReferenceBonusGrade, DataPermanentBonus, OpenExchangeWindowFromShop]; the object
/// becomes "ItemShopOthers[<grade id>]". The row follows its line and the player's resources.
/// Buying a grade whose price cannot be paid opens the currency exchange; otherwise
/// Message::ItemShopBuy [PermatentBonuses, line id] goes to the UI service. Move does nothing.
///
/// Designer fields after UIBase's: "unitName", "unitIcon", "saleText", "saleIcon",
/// "descriptionText", "buttonBuy", "buttonContextPlacer", "imageLock", "imageOwned", "ownedText".
class ItemShopOthersTessarks : public UI::UIBase, public UI::IUIItem {
public:
    Engine::Ref<Engine::UI::Text> unitName;
    Engine::Ref<Engine::UI::Image> unitIcon;
    Engine::Ref<Engine::UI::Text> saleText;
    Engine::Ref<Engine::SceneObject> saleIcon;
    Engine::Ref<Engine::UI::Text> descriptionText;
    Engine::Ref<Engine::UI::Button> buttonBuy;
    Engine::Ref<Engine::SceneObject> buttonContextPlacer;
    Engine::Ref<Engine::SceneObject> imageLock;
    Engine::Ref<Engine::SceneObject> imageOwned;
    Engine::Ref<Engine::UI::Text> ownedText;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, unitName);
        QORV_FIELD(v, unitIcon);
        QORV_FIELD(v, saleText);
        QORV_FIELD(v, saleIcon);
        QORV_FIELD(v, descriptionText);
        QORV_FIELD(v, buttonBuy);
        QORV_FIELD(v, buttonContextPlacer);
        QORV_FIELD(v, imageLock);
        QORV_FIELD(v, imageOwned);
        QORV_FIELD(v, ownedText);
    }

    /// The row's state, as drawn last.
    enum class State { Owned, Next, Locked };
    State CurrentState() const { return state; }
    ReferenceBonusGrade* Grade() const { return referenceGrade.Get(); }
    DataPermanentBonus* Line() const { return bonusData.Get(); }

    /// Draws the row from its grade and line.
    void UpdateItem();
    /// The press's action (see the class).
    void Buy();
    /// Active exactly while the row overlaps rect vertically (screen pixels).
    void SetVisibleInRect(const Engine::UI::Rect& rect);

    // IUIItem
    void Initialize(const MessageParameters& parameters) override;
    void Move(int) override {}
    void DestroySelf() override;
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    UIItemType ItemType() const override { return UIItemType::ItemShopOthers; }

private:
    void Forget();

    Engine::Ref<ReferenceBonusGrade> referenceGrade;
    Engine::Ref<DataPermanentBonus> bonusData;
    Engine::Ref<DataCollection> dataResources;
    Engine::Ref<IPrice> priceInfo;
    Engine::Ref<UI::ItemPriceView> buttonBuyItem;
    OpenExchangeWindowFromShop openExchangeWindow;
    std::string unitIconPath;
    std::string unitDescription;
    Engine::Connection lineChanges;
    Engine::Connection resourcesChanges;
    int id = -1;
    State state = State::Locked;
    bool pressWired = false;
};

} // namespace Qorv
