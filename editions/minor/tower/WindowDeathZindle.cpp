/*
 * Drives the result page from two independent states, whether the gold covers a wheel spin and
 * whether the chest's cooldown has run out. Showing the window calls UpdateData, which finds the
 * records, subscribes to their changes and sets the visible parts. While the chest is still
 * cooling down it hands over to UpdateTimer, whose routine rewrites the countdown and calls
 * UpdateData again at the end. Hiding the window leads to the interstitial count instead.
 */
#include "editions/minor/tower/WindowDeathZindle.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/DataLookups.h"
#include "data/player/DataLong.h"
#include "data/player/DataResource.h"
#include "data/player/DataRoulette.h"
#include "data/reference/ReferenceRoulette.h"
#include "editions/minor/tower/TowerParts.h"
#include "flow/parts/FlowWindowParts.h"

#include <algorithm>
#include <cmath>

namespace Qorv {

void WindowDeathZindle::OnCreated() {
    Window::OnCreated();
    // The button handlers hold this reference rather than the raw pointer, so a press that comes
    // after the window is gone does nothing.
    const Engine::Ref<WindowDeathZindle> self(this);
    FlowWindows::OnPressed(getGiftButton.Get(), [self] {
        if (WindowDeathZindle* window = self.Get()) window->OnGetGift();
    });
    FlowWindows::OnPressed(shareButton.Get(), [self] {
        if (WindowDeathZindle* window = self.Get()) window->OnShare();
    });
    FlowWindows::OnPressed(rollFortuneButton.Get(), [self] {
        if (WindowDeathZindle* window = self.Get()) window->OnRollFortune();
    });
    FlowWindows::OnPressed(playButton.Get(), [self] {
        if (WindowDeathZindle* window = self.Get()) window->OnPlay();
    });
}

void WindowDeathZindle::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    UpdateData();
}

void WindowDeathZindle::AfterHide(const MessageParameters& parameters) {
    Window::AfterHide(parameters);
    // The start-up hide is not a round's end.
    if (FirstHideComplete()) ShowADS();
}

void WindowDeathZindle::OnRollFortune() {
    DataRoulette* roulette = dataRoulette.Get();
    ReferenceRoulette* designer = roulette ? roulette->Reference() : nullptr;
    // The price is only checked here and nothing is deducted.
    if (!designer || !designer->Price()->Check(Payer())) return;
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::SetPage, {Page::Roulette, Page::Result});
}

void WindowDeathZindle::OnGetGift() {
    if (!HasChest() || requirementChest.Left() > 0.0) return;
    Close(-1.0f);
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage,
                             {Page::ChestOpen, Page::Result, static_cast<WindowDeathZindle*>(this)});
}

void WindowDeathZindle::ChestPaid() {
    if (!HasChest()) return;
    requirementChest.Update(Payer());
    // A hidden window needs no redraw now, because AfterShow refreshes it the next time it
    // appears.
    if (Owner()->ActiveInHierarchy()) UpdateData();
}

void WindowDeathZindle::OnShare() { Event(Qorv::Message::RequestLeaderboard, {}); }

void WindowDeathZindle::OnPlay() { ExtensionsBase::Event(Qorv::StaticType::UI, Qorv::Message::ToHangar, {}); }

void WindowDeathZindle::UpdateData() {
    // Looking the records up is put off until the profile is ready; a later call picks it up from
    // here.
    if (!TowerParts::PlayerLoaded()) return;
    const Engine::Ref<WindowDeathZindle> self(this);
    auto refresh = [self] {
        if (WindowDeathZindle* window = self.Get()) window->UpdateData();
    };
    // The lookup is repeated on each refresh until the record is found. Once it is held this block
    // is skipped, so the change notice is connected only once.
    if (!dataRoulette.Get()) {
        dataRoulette.Reset(ExtensionsBase::GetData<DataRoulette>(ReferenceType::Roulettes, dataRouleteId));
        if (DataRoulette* roulette = dataRoulette.Get()) rouletteWatch = roulette->OnChangedItem.Connect(refresh);
    }
    if (!dataGold.Get()) {
        dataGold.Reset(ExtensionsBase::GetData<DataResource>(ReferenceType::Resources, resourceGoldId));
        if (DataResource* gold = dataGold.Get()) goldWatch = gold->OnChangedItem.Connect(refresh);
    }
    DataRoulette* roulette = dataRoulette.Get();
    if (ReferenceRoulette* designer = roulette ? roulette->Reference() : nullptr) {
        IPrice* price = designer->Price();
        const bool payable = price->Check(Payer());
        if (!payable) {
            const DataResource* gold = dataGold.Get();
            // Shows what is still missing: a price of 100 with 60 gold gives "40". Without a gold
            // record the whole price is shown.
            TowerParts::SetText(prizeAmountText.Get(),
                                TowerParts::Amount(price->GetAmount(Payer()) - (gold ? gold->Value() : 0.0)));
        }
        TowerParts::SetActive(prizeInCaptionPlace.Get(), !payable);
        TowerParts::SetActive(amountContainerPlace.Get(), !payable);
        TowerParts::SetActive(winPrizeCaptionPlace.Get(), payable);
        TowerParts::SetActive(rouleteButtonPlace.Get(), payable);
    }
    if (!HasChest()) return;
    // The ready state returns without calling UpdateTimer. This matters because UpdateTimer calls
    // back here when the time is up, and the two would otherwise call each other without end.
    if (requirementChest.Left() <= 0.0) {
        TowerParts::SetActive(getBonusButtonPlace.Get(), true);
        TowerParts::SetActive(getBonusCaptionPlace.Get(), false);
        return;
    }
    TowerParts::SetActive(getBonusButtonPlace.Get(), false);
    TowerParts::SetActive(getBonusCaptionPlace.Get(), true);
    UpdateTimer();
}

void WindowDeathZindle::UpdateTimer() {
    if (!HasChest()) return;
    if (requirementChest.Left() <= 0.0) {
        UpdateData();
        return;
    }
    WriteTimeLeft();
    // UpdateData also runs on every gold or roulette change, so a running routine is kept rather
    // than joined by a second one.
    if (!timer.IsRunning() && Owner()->ActiveInHierarchy())
        timer = StartRoutine(OnTimeoutUpdate(Engine::Ref<WindowDeathZindle>(this)));
}

void WindowDeathZindle::WriteTimeLeft() {
    const double left = std::max(0.0, requirementChest.Left());
    // Rounding up keeps the countdown from reaching zero too early: 0.4 seconds left still shows
    // as 1.
    TowerParts::SetText(timeAmountText.Get(), ExtensionMethods::ToTime(static_cast<int64_t>(std::ceil(left))));
}

// Static and given the reference by value, because the routine may outlive the window. The window
// is fetched anew after each wait and not kept across it.
Engine::Routine WindowDeathZindle::OnTimeoutUpdate(Engine::Ref<WindowDeathZindle> self) {
    while (true) {
        co_await Engine::WaitSeconds{1.0};
        WindowDeathZindle* window = self.Get();
        if (!window) co_return;
        if (window->requirementChest.Left() <= 0.0) {
            window->UpdateData();
            co_return;
        }
        window->WriteTimeLeft();
    }
}

void WindowDeathZindle::ShowADS() {
    // The counters are looked up at the first hide, once the profile has loaded them.
    if (!endGameCount.Get())
        endGameCount.Reset(ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, dataLongEndGameCountId));
    if (!adsInterval.Get())
        adsInterval.Reset(ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, dataLongADSShowConterId));
    DataLong* count = endGameCount.Get();
    if (!count) return;
    // The hide is counted before the interval is examined, so hides are counted even when no
    // interstitial is due. Starting from 0 with an interval of 3, the third, sixth and ninth hides
    // qualify.
    count->Increment(1);
    const DataLong* interval = adsInterval.Get();
    // An interval of 0 (or a damaged negative one) means no interstitial.
    if (!interval || interval->Value() <= 0 || count->Value() % interval->Value() != 0) return;
    if (priceADS.Check(Payer())) priceADS.Pay(Payer(), {});
}

} // namespace Qorv
