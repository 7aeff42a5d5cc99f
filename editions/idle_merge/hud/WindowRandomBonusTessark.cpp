/*
 * Shows one bonus record and carries its purchase through. AfterShow sets the record and its
 * designer reference, and UpdateInfo draws the window from that reference. Both buying buttons
 * call Buy on the record and meet in AfterBuy: the video route through a callback handed to Buy,
 * the price route through a direct call. AfterBuy queues the info page on success and then hides
 * the window if it is still on screen.
 */
#include "editions/idle_merge/hud/WindowRandomBonusTessark.h"

#include "core/bus/EventsQueue.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "core/types/UIItemType.h"
#include "data/rewards/ReferenceRewardUniversal.h"
#include "editions/idle_merge/player/DataRandomBonus.h"
#include "editions/idle_merge/popups/PopupParts.h"
#include "editions/idle_merge/reference/ReferenceRandomBonus.h"
#include "engine/Log.h"
#include "ui/widgets/ShowPicture.h"

namespace Qorv {

std::string WindowRandomBonusTessark::Description() const { return "[WindowRandomBonusTessark] " + Name(); }

void WindowRandomBonusTessark::OnCreated() {
    Window::OnCreated();
    const Engine::Ref<WindowRandomBonusTessark> self(this);
    Popups::OnPressed(adsButton.Get(), [self] {
        if (WindowRandomBonusTessark* window = self.Get()) window->OnAdsButtonClick();
    });
    Popups::OnPressed(priceButton.Get(), [self] {
        if (WindowRandomBonusTessark* window = self.Get()) window->OnPriceButtonClick();
    });
    Popups::OnPressed(buttonExit.Get(), [self] {
        // Presses count only while the window is on screen, as in the two buying handlers, so a
        // late press cannot close it twice.
        if (WindowRandomBonusTessark* window = self.Get(); window && window->OnScreen()) window->Close(0.0f);
    });
}

void WindowRandomBonusTessark::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    // When the first value is true, the record and reference from the earlier showing stay.
    // Otherwise both are replaced together, and a null record clears both, so that the purchase
    // and the texts always concern the same bonus.
    if (!ExtensionMethods::Get<bool>(parameters, 0)) {
        DataRandomBonus* record = ExtensionMethods::Get<DataRandomBonus*>(parameters, 0);
        dataRandomBonus.Reset(record);
        referenceRandomBonus.Reset(record ? record->Reference() : nullptr);
    }
    Popups::ShowVideoOffer(adsButton.Get());
    UpdateInfo();
}

void WindowRandomBonusTessark::UpdateInfo() {
    // The window can be shown many times, so the old price views go before new ones are made. This
    // comes ahead of the check below, so that no prices of an earlier bonus remain when there is
    // none to offer.
    Popups::DestroyItems(prices);
    ReferenceRandomBonus* designer = referenceRandomBonus.Get();
    if (!designer) {
        Engine::Log::Warning(Description() + ": there is no random bonus to offer", this);
        return;
    }
    Popups::CreateItem(prices, UIItemType::ItemPriceView, priceAdsPlacement.Get(), {designer->AdsPrice()}, *this,
                       "priceAdsPlacement");
    Popups::CreateItem(prices, UIItemType::ItemPriceView, pricePlacement.Get(), {designer->Price()}, *this,
                       "pricePlacement");
    UI::ShowPicture(*this, icon.Get(), designer->Icon());
    if (Engine::UI::Text* info = textInfo.Get()) info->SetText(designer->Info());
    if (Engine::UI::Text* title = textTitle.Get()) title->SetText(designer->Title());
}

void WindowRandomBonusTessark::OnAdsButtonClick() {
    if (!OnScreen()) return;
    DataRandomBonus* record = dataRandomBonus.Get();
    const Engine::Ref<WindowRandomBonusTessark> self(this);
    auto afterBuy = [self](bool result) {
        if (WindowRandomBonusTessark* window = self.Get()) window->AfterBuy(result);
    };
    // Two answers come from Buy. A false return means no video started: the warning is shown and
    // the window stays open. The callback's result comes through AfterBuy, which hides the window
    // even when that result is false.
    if (!record || !record->Buy(Payer(), true, afterBuy)) {
        Engine::Log::Error("Can't ads bonus: " + (record ? record->Id() : std::string()), this);
        Popups::ShowNoVideoWarning(*this);
    }
}

void WindowRandomBonusTessark::OnPriceButtonClick() {
    if (!OnScreen()) return;
    DataRandomBonus* record = dataRandomBonus.Get();
    // The callback is empty here because the return value already tells the outcome. When it is
    // false, or there is no record, nothing happens and the window stays open for another choice.
    if (record && record->Buy(Payer(), false, {})) AfterBuy(true);
}

void WindowRandomBonusTessark::AfterBuy(bool result) {
    DataRandomBonus* record = dataRandomBonus.Get();
    ReferenceRandomBonus* designer = referenceRandomBonus.Get();
    // The purchase itself is already done at this point; these checks decide only whether the info
    // page is queued.
    if (result && record && designer) {
        auto* queue = ExtensionsBase::Exists(StaticType::EventsQueue)
                          ? ExtensionsBase::Instance<IEventsQueue>(StaticType::EventsQueue)
                          : nullptr;
        if (queue) {
            auto reward = std::make_shared<ReferenceRewardUniversal>();
            reward->SetId(record->ReferenceId() + ".info");
            reward->SetResourceType(ReferenceType::RandomBonuses);
            reward->SetResourceId(record->ReferenceId());
            reward->SetTextRight(designer->Info());
            reward->SetTextLeft(designer->Info());
            // The message carries a bare pointer, so the member must hold the reward once the
            // local pointer goes out of scope. The next purchase replaces it, and this window then
            // no longer keeps the earlier reward alive.
            bonusInfoReward = reward;
            queue->AddToQueue(StaticType::UI, Message::RequestPage, false, {Page::BonusInfo, reward.get()});
        } else {
            Engine::Log::Warning(Description() + ": there is no events queue; the bonus info is not shown", this);
        }
    }
    // A video's result can arrive after the window was closed; the check then leaves it alone.
    if (OnScreen()) Show(false, {});
}

} // namespace Qorv
