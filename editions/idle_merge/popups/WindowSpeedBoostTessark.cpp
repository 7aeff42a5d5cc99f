/*
 * Sells a timed boost for a video or a price and shows its time left while the window is open.
 * Showing the window connects to the boost's record and starts a once-a-second routine; both paths
 * end in UpdateInfo, and hiding the window stops both. A purchase for the price reports back at
 * once, one for a video through a callback, and each success goes to AfterBuy, which queues an
 * info page. The record is looked up lazily and may be absent, so each user of it checks for null.
 */
#include "editions/idle_merge/popups/WindowSpeedBoostTessark.h"

#include "core/bus/EventsQueue.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "core/types/UIItemType.h"
#include "data/DataLookups.h"
#include "data/rewards/ReferenceRewardUniversal.h"
#include "editions/idle_merge/player/DataTimeBonus.h"
#include "editions/idle_merge/popups/PopupParts.h"
#include "editions/idle_merge/reference/ReferenceTimeBonus.h"
#include "engine/Log.h"

#include <algorithm>

namespace Qorv {

std::string WindowSpeedBoostTessark::Description() const { return "[WindowSpeedBoostTessark] " + Name(); }

// The record found is kept for later calls. A lookup that finds nothing leaves the reference
// empty, so the next call looks again; this lets a window created before the player's records
// exist pick its record up later.
DataTimeBonus* WindowSpeedBoostTessark::Record() {
    if (DataTimeBonus* record = dataTimeBonus.Get()) return record;
    DataTimeBonus* found = GetData<DataTimeBonus>(ReferenceType::TimeBonuses, bonusId);
    dataTimeBonus.Reset(found);
    return found;
}

void WindowSpeedBoostTessark::OnCreated() {
    Window::OnCreated();
    // The handlers hold a Ref and resolve it at each press, so a press that arrives after the
    // window is gone does nothing.
    const Engine::Ref<WindowSpeedBoostTessark> self(this);
    Popups::OnPressed(adsButton.Get(), [self] {
        if (WindowSpeedBoostTessark* window = self.Get()) window->OnAdsButtonClick();
    });
    Popups::OnPressed(priceButton.Get(), [self] {
        if (WindowSpeedBoostTessark* window = self.Get()) window->OnPriceButtonClick();
    });
    CreatePriceViews();
}

void WindowSpeedBoostTessark::CreatePriceViews() {
    if (priceViewsMade) return;
    DataTimeBonus* record = Record();
    ReferenceTimeBonus* designer = record ? record->Reference() : nullptr;
    // A window made before the player's records were read makes them when it is first shown.
    if (!designer) return;
    // Set only once the designer data is there, so earlier calls leave the way open for a retry,
    // and later showings do not add a second pair of price views.
    priceViewsMade = true;
    Popups::CreateItem(items, UIItemType::ItemPriceView, priceAdsPlacement.Get(), {designer->AdsPrice()}, *this,
                       "priceAdsPlacement");
    Popups::CreateItem(items, UIItemType::ItemPriceView, pricePlacement.Get(), {designer->Price()}, *this,
                       "pricePlacement");
}

void WindowSpeedBoostTessark::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    // Does nothing when OnCreated already made the views.
    CreatePriceViews();
    if (!Record()) Engine::Log::Warning(Description() + ": there is no boost '" + bonusId + "' to offer", this);
    Popups::ShowVideoOffer(adsButton.Get());
    Listen();
    UpdateInfo();
    // A second show without a hide between them keeps the running routine, so there are never two
    // ticks at once.
    if (!timerRoutine.IsRunning()) timerRoutine = StartRoutine(Tick(Engine::Ref<WindowSpeedBoostTessark>(this)));
}

void WindowSpeedBoostTessark::AfterHide(const MessageParameters& parameters) {
    Window::AfterHide(parameters);
    Forget();
    StopRoutine(timerRoutine);
    // An empty handle makes Ticking() false and lets the next show start a new routine.
    timerRoutine = {};
}

void WindowSpeedBoostTessark::Listen() {
    // Dropping the old connection first keeps repeated shows from stacking handlers, and leaves
    // none behind when there is no record.
    Forget();
    DataTimeBonus* record = Record();
    if (!record) return;
    const Engine::Ref<WindowSpeedBoostTessark> self(this);
    recordChanges = record->OnChangedItem.Connect([self] {
        if (WindowSpeedBoostTessark* window = self.Get()) window->UpdateInfo();
    });
}

void WindowSpeedBoostTessark::Forget() { recordChanges.Disconnect(); }

// Static, with the Ref passed by value, so the coroutine owns its copy across each wait. The
// window is resolved anew after every wait, and the loop ends once it is gone. The first update
// comes before the first wait.
Engine::Routine WindowSpeedBoostTessark::Tick(Engine::Ref<WindowSpeedBoostTessark> self) {
    while (WindowSpeedBoostTessark* window = self.Get()) {
        window->UpdateInfo();
        co_await Engine::WaitSeconds{1.0};
    }
}

void WindowSpeedBoostTessark::UpdateInfo() {
    DataTimeBonus* record = Record();
    if (!record) return;
    // The text is held at 0 or above: a remainder of -0.4 between two ticks reads as 0.
    const Clamper& left = record->Left();
    if (Engine::UI::Text* timer = textTimer.Get())
        timer->SetText(ExtensionMethods::ToTime(std::max(left.current, 0.0f)));
    if (Engine::UI::Image* progress = timeProgress.Get()) progress->SetFillAmount(left.Percent());
}

void WindowSpeedBoostTessark::OnAdsButtonClick() {
    if (!OnScreen()) return;
    DataTimeBonus* record = Record();
    const Engine::Ref<WindowSpeedBoostTessark> self(this);
    // Runs when the video's outcome is known, perhaps after the window was hidden: AfterBuy does
    // not ask for OnScreen, so the info page is still queued.
    auto afterBuy = [self](bool result) {
        if (WindowSpeedBoostTessark* window = self.Get()) window->AfterBuy(result);
    };
    if (!record || !record->Buy(Payer(), true, afterBuy)) {
        Engine::Log::Error(Description() + ": Can't ads bonus: " + bonusId, this);
        Popups::ShowNoVideoWarning(*this);
    }
}

void WindowSpeedBoostTessark::OnPriceButtonClick() {
    if (!OnScreen()) return;
    DataTimeBonus* record = Record();
    // The empty callback leaves the return value as the one report of success, so AfterBuy runs
    // once per purchase.
    if (record && record->Buy(Payer(), false, {})) AfterBuy(true);
}

void WindowSpeedBoostTessark::AfterBuy(bool result) {
    if (!result) return;
    DataTimeBonus* record = Record();
    if (!record) return;
    auto* queue = ExtensionsBase::Exists(Qorv::StaticType::EventsQueue)
                      ? ExtensionsBase::Instance<IEventsQueue>(Qorv::StaticType::EventsQueue)
                      : nullptr;
    if (!queue) {
        Engine::Log::Warning(Description() + ": there is no events queue; the bonus info is not shown", this);
        return;
    }
    // Removed before the new page is added, so two quick purchases leave one waiting page, with
    // the newer time.
    queue->RemoveFromQueue(Page::BonusInfo);
    auto reward = std::make_shared<ReferenceRewardUniversal>();
    // A reference id of "timeBonuses.speed" gives the reward id "timeBonuses.speed.info".
    reward->SetId(record->ReferenceId() + ".info");
    reward->SetResourceType(ReferenceType::TimeBonuses);
    reward->SetResourceId(record->ReferenceId());
    reward->SetTextRight(ExtensionMethods::ToTime(std::max(record->Left().current, 0.0f)));
    // Stored before queuing, because the queue does not keep the reward alive. Assigning releases
    // the previous reward, which is why its page has to leave the queue first.
    bonusInfoReward = reward;
    queue->AddToQueue(Qorv::StaticType::UI, Qorv::Message::RequestPage, false, {Page::BonusInfo, reward.get()});
}

} // namespace Qorv
