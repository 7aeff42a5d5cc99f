/*
 * Turns a chosen number of units into a total price and a reward, and trades one for the other.
 * The chosen amount lives in fullReward itself: the buttons and the typed text change it through
 * SetAmount, which holds it in range, and then call UpdateInfo, which works out fullPrice from
 * unitPrice and redraws. Nothing can be chosen or exchanged until Prepare has made the copies, so
 * both the start and each showing call it. A connection that lasts from AfterShow to AfterHide
 * runs UpdateInfo when the resources change.
 */
#include "editions/idle_merge/popups/WindowConverter.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "core/types/UIItemType.h"
#include "data/DataLookups.h"
#include "data/player/DataResource.h"
#include "data/player/DataResources.h"
#include "data/prices/ReferencePriceResource.h"
#include "data/reference/ReferenceAction.h"
#include "data/reference/ReferenceResources.h"
#include "data/rewards/ReferenceRewardUniversal.h"
#include "editions/idle_merge/player/DataAction.h"
#include "editions/idle_merge/popups/PopupParts.h"
#include "engine/Log.h"
#include "ui/UISound.h"
#include "ui/items/PanelPlayer.h"
#include "ui/widgets/ItemPriceView.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace Qorv {

namespace {

// The number a player typed: group separators (the "," and blanks of the amount's own text) are
// left out; anything else that is not part of one number gives nothing.
std::optional<double> ParseAmount(std::string_view text) {
    std::string digits;
    for (const char c : text)
        if (c != ',' && c != ' ') digits.push_back(c);
    if (digits.empty()) return std::nullopt;
    double value = 0.0;
    const char* end = digits.data() + digits.size();
    // from_chars reports where it stopped, and only a stop at the very end counts: "1,250" is read
    // as 1250, while "12a" stops at the a and gives nothing. It also accepts "inf" and "nan",
    // hence the finite check.
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace

std::string WindowConverter::Description() const { return "[WindowConverter] " + Name(); }

void WindowConverter::OnCreated() {
    Window::OnCreated();
    // The listeners hold a reference and ask it for the window at each call, so one that runs
    // after the window is gone does nothing.
    const Engine::Ref<WindowConverter> self(this);
    Popups::OnPressed(buttonExchange.Get(), [self] {
        if (WindowConverter* window = self.Get()) window->OnExchangeClick();
    });
    auto bind = [self](Engine::UI::Button* button, void (WindowConverter::*action)()) {
        if (!button) return;
        button->OnClick().AddListener([self, action] {
            if (WindowConverter* window = self.Get()) (window->*action)();
        });
    };
    bind(buttonMin.Get(), &WindowConverter::OnMinClick);
    bind(buttonMinus.Get(), &WindowConverter::OnMinusClick);
    bind(buttonPlus.Get(), &WindowConverter::OnPlusClick);
    bind(buttonMax.Get(), &WindowConverter::OnMaxClick);
}

void WindowConverter::OnStarted() {
    Window::OnStarted();
    Prepare();
    const Engine::Ref<WindowConverter> self(this);
    Popups::OnPressed(exitButton.Get(), [self] {
        if (WindowConverter* window = self.Get()) window->OnExitReaction();
    });
}

void WindowConverter::Prepare() {
    if (!dataResources) dataResources.Reset(GetDatas<DataResources>(ReferenceType::Resources));
    if (!dataAction) dataAction.Reset(GetData<DataAction>(ReferenceType::Actions, actionId));
    // Copies made earlier are kept, and with them the amount chosen in an earlier showing. When
    // the action was not found, the next call tries again.
    if (fullPrice && fullReward) return;
    ReferenceAction* action = dataAction ? dataAction->Reference() : nullptr;
    if (!action || !action->Reward()) return;
    // Two copies of the same price are needed: UpdateInfo overwrites the amount of fullPrice,
    // while unitPrice keeps the one it multiplies.
    unitPrice = action->Price().Clone();
    fullPrice = action->Price().Clone();
    fullReward = action->Reward()->Clone();
    // From here on this amount is the number of units chosen, so the reward's own amount is
    // replaced by one unit.
    fullReward->SetAmount(1.0);
}

void WindowConverter::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    Prepare();
    callFromPage = ExtensionMethods::Get<Page>(parameters, 1) == Page::Shop ? Page::Shop : Page::Main;
    Listen();
    Popups::DestroyItems(items);
    // Emptied before the check below, so that without an action UpdateInfo has no view of an
    // earlier showing to write to.
    itemFullPrice.Reset();
    ReferenceAction* action = dataAction ? dataAction->Reference() : nullptr;
    if (!action || !fullPrice || !fullReward) {
        Engine::Log::Warning(Description() + ": there is no exchange action '" + actionId + "'; nothing to exchange",
                             this);
    } else {
        Popups::CreateItem(items, UIItemType::ItemPriceViewConverter, placePrice.Get(), {&action->Price(), true},
                           *this, "placePrice");
        Popups::CreateItem(items, UIItemType::ItemPriceViewConverter, placeReward.Get(), {action->Reward()}, *this,
                           "placeReward");
        // UpdateInfo needs SetValue, which the plain item does not offer here. An item of another
        // type gives null, and the total is then left undrawn.
        itemFullPrice.Reset(dynamic_cast<UI::ItemPriceView*>(Popups::CreateItem(
            items, UIItemType::ItemPriceViewExchange, placeFullPrice.Get(), {fullPrice.get()}, *this, "placeFullPrice")));
    }
    // Must follow the making of the views, as it writes the total into the new one.
    UpdateInfo();
    if (UI::PanelPlayer* bar = UI::PanelPlayer::Instance())
        if (auto* designer = GetRefs<ReferenceResources>(ReferenceType::Resources)) bar->Set(designer->FilterShops());
}

void WindowConverter::AfterHide(const MessageParameters& parameters) {
    Window::AfterHide(parameters);
    Forget();
}

void WindowConverter::Listen() {
    // Showing the window again without a hide between would otherwise start from a connection that
    // is still open.
    Forget();
    DataResources* resources = dataResources.Get();
    if (!resources) return;
    const Engine::Ref<WindowConverter> self(this);
    resourcesChanges = resources->OnChangedCollection.Connect([self] {
        // While an exchange pays, the purse changes under it: the amount being paid stays.
        if (WindowConverter* window = self.Get(); window && !window->exchanging) window->UpdateInfo();
    });
}

void WindowConverter::Forget() { resourcesChanges.Disconnect(); }

double WindowConverter::UnitAmount() const { return unitPrice ? unitPrice->Amount() : 0.0; }

double WindowConverter::Amount() const { return fullReward ? fullReward->Amount() : 1.0; }

// Divides what the player holds by the price of one unit for this payer and rounds down: 250 held
// at 100 a unit gives 2.5, so 2 units. With 60 held the result is 0, which is raised to 1; the
// exchange button then depends on the check of the total price.
double WindowConverter::MaxReward() {
    const double unit = unitPrice ? unitPrice->GetAmount(Payer()) : 0.0;
    // The negated comparison is also true for NaN, so an unreadable unit price leaves here before
    // the division.
    if (!(unit > 0.0) || !std::isfinite(unit)) return 1.0;
    double owned = 0.0;
    if (DataResources* resources = dataResources.Get())
        if (fullPrice)
            if (auto* record = resources->GetItem<DataResource>(fullPrice->ResourceId())) owned = record->Value();
    const double most = std::floor(owned / unit);
    // Also false for NaN: a purse that cannot be read affords the one unit the window always offers.
    if (!(most >= 1.0)) return 1.0;
    return std::min(most, MaxAmount);
}

void WindowConverter::SetAmount(double value) {
    if (!fullReward || !std::isfinite(value)) return;
    // Rounded first, then held in range: with a MaxReward of 7, 2.6 becomes 3, 9 becomes 7 and 0
    // becomes 1. std::clamp needs its lower bound not to exceed the upper one, which holds because
    // MaxReward never returns less than 1.
    fullReward->SetAmount(std::clamp(std::round(value), 1.0, MaxReward()));
}

void WindowConverter::UpdateInfo() {
    Engine::UI::Button* exchange = buttonExchange.Get();
    if (!fullPrice || !fullReward) {
        if (exchange) exchange->SetInteractable(false);
        return;
    }
    // The purse may have shrunk since the amount was chosen.
    SetAmount(Amount());
    const double amount = Amount();
    if (Engine::UI::InputField* input = inputFieldAmount.Get(); input && !input->IsFocused())
        input->SetTextWithoutNotify(ExtensionMethods::ToFormatNumber(amount));
    // Worked out afresh from the unit amount each time, so repeated changes cannot add up errors:
    // 3 units at 100 give 300. It must come before the total is drawn and checked below.
    fullPrice->SetAmount(amount * UnitAmount());
    if (UI::ItemPriceView* total = itemFullPrice.Get()) total->SetValue(fullPrice->GetAmountString(Payer()));
    // A unit price of zero keeps the button off, whatever the check of the total answers.
    if (exchange) exchange->SetInteractable(UnitAmount() > 0.0 && fullPrice->Check(Payer()));
}

void WindowConverter::ClickSound() const { UI::PlaySound(soundOnButtonClick); }

void WindowConverter::OnMinClick() {
    ClickSound();
    SetAmount(1.0);
    UpdateInfo();
}

void WindowConverter::OnMinusClick() {
    ClickSound();
    // At 1 this asks for 0, which SetAmount raises back to 1.
    SetAmount(Amount() - 1.0);
    UpdateInfo();
}

void WindowConverter::OnPlusClick() {
    ClickSound();
    // At the limit the amount stays: with a MaxReward of 4, a press at 4 asks for 5 and gets 4.
    SetAmount(Amount() + 1.0);
    UpdateInfo();
}

void WindowConverter::OnMaxClick() {
    ClickSound();
    SetAmount(MaxReward());
    UpdateInfo();
}

void WindowConverter::OnInputChanged() {
    if (Engine::UI::InputField* input = inputFieldAmount.Get())
        if (std::optional<double> typed = ParseAmount(input->GetText())) SetAmount(*typed);
    // This passes over an input that still has the focus, so it may leave the typed text standing.
    UpdateInfo();
    // The input shows the amount taken, also when it was typed just now.
    if (Engine::UI::InputField* input = inputFieldAmount.Get(); input && fullReward)
        input->SetTextWithoutNotify(ExtensionMethods::ToFormatNumber(Amount()));
}

void WindowConverter::OnExchangeClick() {
    // A press tween that ends after the window was left buys nothing.
    if (!OnScreen() || !fullPrice || !fullReward) return;
    if (!(UnitAmount() > 0.0)) {
        Engine::Log::Error(Description() + ": the exchange action '" + actionId +
                               "' has no price above zero; nothing is exchanged",
                           this);
        return;
    }
    // Holds the amount to the present purse and rebuilds fullPrice, so that the price paid and the
    // reward given belong to the same amount.
    UpdateInfo();
    IPayer* payer = Payer();
    // Without this flag the listener would redraw between price and reward. With 500 held, a unit
    // price of 100 and 5 units chosen, paying leaves 0, MaxReward falls to 1, and fullReward would
    // be cut from 5 units to 1 before it is given.
    exchanging = true;
    const bool paid = fullPrice->Pay(payer, {});
    if (paid && !fullReward->Pay(payer, {}))
        Engine::Log::Error(Description() + ": the reward '" + fullReward->Id() + "' could not be given", this);
    // Cleared before the return for an unpaid price, or the window would go on ignoring changes of
    // the resources.
    exchanging = false;
    if (!paid) return;
    UI::PlaySound(soundBuyPremiumCurrency);
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::Exchange, MessageParameters());
    // Its UpdateInfo also catches up with the resource changes that were ignored during the
    // payment.
    OnMinClick();
}

void WindowConverter::OnExitReaction() {
    if (callFromPage == Page::Main) {
        Close(0.0f);
        return;
    }
    // Only Shop gets here, since AfterShow stores either Shop or Main.
    Event(Qorv::Message::SetPage, {callFromPage, 1});
}

} // namespace Qorv
