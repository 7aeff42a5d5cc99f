#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "editions/idle_merge/shop/ShowNoSlotCaptionDelegate.h"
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

#include <string>
#include <vector>

namespace Qorv {

class DataCollection;
class DataSlots;
class DataUnit;
class IPrice;
class RequirementUnitLevel;

/// A ship kind's row of the ship shop (item kind ItemShopUnit): name, picture, level, the speed
/// and earning bars, and either a price button or the badge of the ship level to own first.
///
/// Initialize [DataUnit, ShowNoSlotCaptionDelegate]. The row follows its ship kind and the
/// player's resources (the resources only while the row is active) and refreshes on every change.
/// The buy button is interactable exactly while a price exists that can be paid (a video price
/// counts as payable; its availability is asked at the press). Buying with no free board slot
/// shows the window's caption and sends nothing; otherwise Message::ItemShopBuy [Units, ship id]
/// goes to the UI service. Move does nothing.
///
/// Designer fields after UIBase's: "unitName", "unitIcon", "saleText", "saleIcon",
/// "charactersPlacer", "buttonBuy", "btnBackImage", "imgGoldPriceButton", "imgGemPriceButton",
/// "imgADSPriceButton", "imgUnavailableButton" (picture paths of the buy button's background),
/// "buyButtonPlacer", "imageRequirement", "backImage", "levelcontainer", "levelText".
class ItemShopUnitTessarks : public UI::UIBase, public UI::IUIItem {
public:
    Engine::Ref<Engine::UI::Text> unitName;
    Engine::Ref<Engine::UI::Image> unitIcon;
    Engine::Ref<Engine::UI::Text> saleText;
    Engine::Ref<Engine::SceneObject> saleIcon;
    Engine::Ref<Engine::SceneObject> charactersPlacer;
    Engine::Ref<Engine::UI::Button> buttonBuy;
    Engine::Ref<Engine::UI::Image> btnBackImage;
    std::string imgGoldPriceButton;
    std::string imgGemPriceButton;
    std::string imgADSPriceButton;
    std::string imgUnavailableButton;
    Engine::Ref<Engine::SceneObject> buyButtonPlacer;
    Engine::Ref<Engine::UI::Image> imageRequirement;
    Engine::Ref<Engine::UI::Image> backImage;
    Engine::Ref<Engine::SceneObject> levelcontainer;
    Engine::Ref<Engine::UI::Text> levelText;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, unitName);
        QORV_FIELD(v, unitIcon);
        QORV_FIELD(v, saleText);
        QORV_FIELD(v, saleIcon);
        QORV_FIELD(v, charactersPlacer);
        QORV_FIELD(v, buttonBuy);
        QORV_FIELD(v, btnBackImage);
        QORV_FIELD(v, imgGoldPriceButton);
        QORV_FIELD(v, imgGemPriceButton);
        QORV_FIELD(v, imgADSPriceButton);
        QORV_FIELD(v, imgUnavailableButton);
        QORV_FIELD(v, buyButtonPlacer);
        QORV_FIELD(v, imageRequirement);
        QORV_FIELD(v, backImage);
        QORV_FIELD(v, levelcontainer);
        QORV_FIELD(v, levelText);
    }

    /// The ship kind shown, or nullptr.
    DataUnit* Unit() const { return unitData.Get(); }
    /// The price the row shows now, or nullptr.
    IPrice* PriceInfo() const { return priceInfo.Get(); }
    /// True while the buy area holds a price button, false while it holds a requirement badge.
    bool IsPriceButton() const { return isPriceButton; }
    /// The item in the buy area (price view or requirement badge), or nullptr.
    UI::IUIItem* BuyButtonItem() const { return buttonBuyItem.Get(); }

    /// Draws the row from its ship kind and the purse (see the class).
    void UpdateItem();
    /// The press's action: buys when the price can be paid (see the class).
    void Buy();
    /// Active exactly while the row overlaps rect vertically (screen pixels).
    void SetVisibleInRect(const Engine::UI::Rect& rect);

    // IUIItem
    void Initialize(const MessageParameters& parameters) override;
    void Move(int) override {}
    void DestroySelf() override;
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    UIItemType ItemType() const override { return UIItemType::ItemShopUnit; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ListenResources();
    void ForgetResources();
    void SetBuyArea(bool payable);
    void SetButtonBack(bool payable);
    void UpdateCharacters();

    Engine::Ref<DataUnit> unitData;
    Engine::Ref<DataSlots> dataSlots;
    Engine::Ref<RequirementUnitLevel> requirement;
    Engine::Ref<DataCollection> dataResources;
    Engine::Ref<IPrice> priceInfo;
    Engine::Ref<UI::IUIItem> buttonBuyItem;
    std::vector<Engine::Ref<UI::IUIItem>> charDescriptors;
    ShowNoSlotCaptionDelegate onShowDelegate;
    Engine::Connection unitChanges;
    // Made while the row is enabled.
    Engine::Connection resourcesChanges;
    int id = -1;
    bool isPriceButton = true;
    bool charsIsRedrawn = false;
    bool pressWired = false;
};

} // namespace Qorv
