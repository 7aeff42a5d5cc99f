#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "ui/items/IUIItem.h"
#include "ui/pages/Window.h"

#include <memory>
#include <string>
#include <vector>

namespace Qorv {

class DataAction;
class DataResources;
class ReferencePriceResource;
class ReferenceRewardUniversal;

namespace UI {
class ItemPriceView;
}

/// The currency exchange (page CurrencyExchange): the player picks how many units of the exchange
/// action's reward to buy and pays that many times the action's unit price.
///
/// The amount is a whole number from 1 to MaxReward, whatever sets it (the buttons, the typed
/// text, a change of the player's resources): MaxReward is what the player can afford, at least 1.
/// The exchange pays the total price only when the player holds it, so it never takes a resource
/// below zero; an action whose unit price is not above zero exchanges nothing.
///
/// Opened with [CurrencyExchange, Shop] it returns to the shop's upgrades tab (SetPage [Shop, 1])
/// when closed; opened otherwise it just closes. While shown it follows every change of the
/// player's resources. The typed amount is read by OnInputChanged, which the template binds to
/// the input's end of editing; the input is not rewritten while the player types in it.
///
/// Designer fields after Window's: "inputFieldAmount", "actionId" ("actions.goldtopremium"),
/// "placePrice", "placeReward", "imageReward", "buttonMin", "buttonMinus", "buttonPlus",
/// "buttonMax", "buttonExchange", "placeFullPrice", "soundBuyPremiumCurrency" (6), "exitButton",
/// "soundOnButtonClick" (12; below 0: silent).
class WindowConverter : public UI::Window {
public:
    /// The largest amount: whole numbers stay exact in a double up to here.
    static constexpr double MaxAmount = 9007199254740992.0;

    Engine::Ref<Engine::UI::InputField> inputFieldAmount;
    std::string actionId = "actions.goldtopremium";
    Engine::Ref<Engine::SceneObject> placePrice;
    Engine::Ref<Engine::SceneObject> placeReward;
    Engine::Ref<Engine::UI::Image> imageReward;
    Engine::Ref<Engine::UI::Button> buttonMin;
    Engine::Ref<Engine::UI::Button> buttonMinus;
    Engine::Ref<Engine::UI::Button> buttonPlus;
    Engine::Ref<Engine::UI::Button> buttonMax;
    Engine::Ref<Engine::UI::Button> buttonExchange;
    Engine::Ref<Engine::SceneObject> placeFullPrice;
    int soundBuyPremiumCurrency = 6;
    Engine::Ref<Engine::UI::Button> exitButton;
    int soundOnButtonClick = 12;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, inputFieldAmount);
        QORV_FIELD(v, actionId);
        QORV_FIELD(v, placePrice);
        QORV_FIELD(v, placeReward);
        QORV_FIELD(v, imageReward);
        QORV_FIELD(v, buttonMin);
        QORV_FIELD(v, buttonMinus);
        QORV_FIELD(v, buttonPlus);
        QORV_FIELD(v, buttonMax);
        QORV_FIELD(v, buttonExchange);
        QORV_FIELD(v, placeFullPrice);
        QORV_FIELD(v, soundBuyPremiumCurrency);
        QORV_FIELD(v, exitButton);
        QORV_FIELD(v, soundOnButtonClick);
    }

    /// "[WindowConverter] " + the object's name.
    std::string Description() const override;
    /// The base after-show; the page to return to; follows the player's resources; the unit
    /// price, unit reward and total price views made again; UpdateInfo; the resource bar shows
    /// the resources of the shops' filter.
    void AfterShow(const MessageParameters& parameters) override;
    /// The base after-hide; stops following the player's resources.
    void AfterHide(const MessageParameters& parameters) override;

    /// Reads the typed amount (see the class); text that is not a number keeps the amount.
    void OnInputChanged();
    /// The amount held to 1..MaxReward; the input, the total price and whether the exchange
    /// button can be pressed drawn from it.
    void UpdateInfo();
    /// How many units the player can afford now, at least 1.
    double MaxReward();
    /// The amount chosen (1 without an exchange action).
    double Amount() const;
    void OnMinClick();
    void OnMinusClick();
    void OnPlusClick();
    void OnMaxClick();
    /// While shown: pays the total price, then gives the reward, plays soundBuyPremiumCurrency,
    /// sends Exchange to the UI service and goes back to 1. Nothing when the price cannot be paid.
    void OnExchangeClick();
    /// Closes the window, or goes back to the shop's upgrades tab (see the class).
    void OnExitReaction();

    /// The page the window returns to: Main or Shop.
    Page CallFromPage() const { return callFromPage; }
    /// The total price and the reward of the amount chosen, or nullptr without an exchange action.
    ReferencePriceResource* FullPrice() const { return fullPrice.get(); }
    ReferenceRewardUniversal* FullReward() const { return fullReward.get(); }
    /// The items the window made, and the total price view, while they live.
    const std::vector<Engine::Ref<UI::IUIItem>>& Items() const { return items; }
    UI::ItemPriceView* ItemFullPrice() const { return itemFullPrice.Get(); }

protected:
    /// Binds the exchange button (press tween, then OnExchangeClick) and the amount buttons.
    void OnCreated() override;
    /// The base start; the action and the player's resources looked up, the copies made, and the
    /// exit button bound (press tween, then OnExitReaction).
    void OnStarted() override;

private:
    // Looks up what is still missing (the action record, the resources) and makes the copies.
    void Prepare();
    // The amount set to value, rounded and held to 1..MaxReward; non-finite values are ignored.
    void SetAmount(double value);
    // The unit price's stored amount, or 0 without one.
    double UnitAmount() const;
    void ClickSound() const;
    void Listen();
    void Forget();

    Engine::Ref<DataAction> dataAction;
    Engine::Ref<DataResources> dataResources;
    // Copies of the action's price and reward: the unit price and the amounts chosen.
    std::shared_ptr<ReferencePriceResource> unitPrice;
    std::shared_ptr<ReferencePriceResource> fullPrice;
    std::shared_ptr<ReferenceRewardUniversal> fullReward;
    std::vector<Engine::Ref<UI::IUIItem>> items;
    Engine::Ref<UI::ItemPriceView> itemFullPrice;
    Page callFromPage = Page::Main;
    Engine::Connection resourcesChanges;
    // True while an exchange pays its price and reward.
    bool exchanging = false;
};

} // namespace Qorv
