/*
 * Shows the reward cycle as a row of day items and pays the bonus that is due. AfterShow builds or
 * refreshes the items and Redraw sets the position text, the button and the "next" label. Payment
 * has a single path, Collect, reached from the get button or from AfterHide when the player leaves
 * without pressing it. Due guards that path and Collect makes Due false once it has paid, so the
 * hide that follows a button press finds nothing left to pay.
 */
#include "flow/daily/WindowDailyBonus.h"

#include "core/registry/ExtensionsBase.h"
#include "core/files/ReferenceType.h"
#include "core/types/UIItemType.h"
#include "data/DataLookups.h"
#include "data/player/DataLong.h"
#include "data/player/DataRewardCounter.h"
#include "data/rewards/ReferenceRewardCounter.h"
#include "data/rewards/ReferenceRewardUniversal.h"
#include "data/rewards/ReferenceRewardsUniversal.h"
#include "engine/Log.h"
#include "flow/daily/ItemDailyBonus.h"
#include "flow/parts/FlowWindowParts.h"

#include <string>

namespace Qorv::UI {

std::string WindowDailyBonus::Description() const { return "[WindowDailyBonus] " + Name(); }

void WindowDailyBonus::OnCreated() {
    Window::OnCreated();
    // The handler keeps an engine reference, not a bare pointer, and resolves it at each press, so
    // a press that arrives after the window is gone does nothing.
    const Engine::Ref<WindowDailyBonus> self(this);
    FlowWindows::OnPressed(buttonGet.Get(), [self] {
        if (WindowDailyBonus* window = self.Get()) window->OnGetClick();
    });
}

// The found record is kept in a reference; when that reads empty, because nothing was found or the
// record went away, the next call looks it up again.
DataRewardCounter* WindowDailyBonus::Counter() {
    if (DataRewardCounter* cached = counter.Get()) return cached;
    auto* found = ExtensionsBase::GetData<DataRewardCounter>(ReferenceType::RewardsCounter, dataRewardCounterId);
    counter.Reset(found);
    return found;
}

DataLong* WindowDailyBonus::Pending() {
    if (dataPendingId.empty()) return nullptr;
    return ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, dataPendingId);
}

// Without an id the window's own flag decides. With an id only the record does: if it cannot be
// found, nothing is due.
bool WindowDailyBonus::Due() {
    if (dataPendingId.empty()) return !collectedOnce;
    DataLong* pending = Pending();
    return pending && pending->Value() > 0;
}

void WindowDailyBonus::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    DataRewardCounter* record = Counter();
    ReferenceRewardCounter* designer = record ? record->Reference() : nullptr;
    // A missing cycle does not stop the showing: Redraw still runs, counts 0 rewards and so leaves
    // the button off.
    if (!designer || !designer->Rewards()) {
        Engine::Log::Error(Description() + ": no reward cycle '" + dataRewardCounterId + "' to show", this);
    } else if (items.empty()) {
        // Items are built in reward order with days from 0, so an item's index in the list equals
        // its cycle position; Collect relies on this. Later showings only refresh them.
        int day = 0;
        for (const auto& reward : designer->Rewards()->List())
            FlowWindows::CreateItem(items, UIItemType::ItemDailyBonus, root.Get(), {reward.get(), day++}, *this, "root");
    } else {
        for (const auto& item : items)
            if (auto* day = dynamic_cast<ItemDailyBonus*>(item.Get())) day->UpdateData();
    }
    Redraw();
}

void WindowDailyBonus::AfterHide(const MessageParameters& parameters) {
    Window::AfterHide(parameters);
    // A bonus left on the screen is still the player's.
    if (FirstHideComplete() && !dataPendingId.empty() && Due()) Collect();
}

void WindowDailyBonus::Redraw() {
    DataRewardCounter* record = Counter();
    ReferenceRewardCounter* designer = record ? record->Reference() : nullptr;
    const size_t count = designer && designer->Rewards() ? designer->Rewards()->List().size() : 0;
    // The position is printed as stored, counted from 0: with 7 rewards the first day reads "0/7".
    if (Engine::UI::Text* label = text.Get())
        label->SetText(std::to_string(record ? record->Counter() : 0) + "/" + std::to_string(count));
    const bool due = Due() && count > 0;
    if (Engine::UI::Button* button = buttonGet.Get()) button->SetInteractable(due);
    if (Engine::SceneObject* next = textNext.Get()) next->SetActive(!due);
}

bool WindowDailyBonus::Collect() {
    if (!Due()) return false;
    DataRewardCounter* record = Counter();
    if (!record) {
        Engine::Log::Error(Description() + ": no reward cycle '" + dataRewardCounterId + "': nothing paid", this);
        return false;
    }
    // The position must be read before Get, which takes the reward and moves the cycle on; read
    // afterwards it would mark the next day's item.
    const int32_t stored = record->Counter();
    std::shared_ptr<ReferenceRewardUniversal> reward = record->Get();
    // The counter said why (no rewards, no record of the position); the bonus stays due.
    if (!reward) return false;
    // A place outside the cycle (the designers shortened it) gave the first day.
    const size_t position = stored >= 0 && static_cast<size_t>(stored) < items.size() ? static_cast<size_t>(stored) : 0;
    // Position 0 can still lie outside the list, since there are no items before the first
    // successful showing; the reward is then paid without marking a day.
    if (position < items.size())
        if (auto* day = dynamic_cast<ItemDailyBonus*>(items[position].Get())) day->OnItemClick();
    if (!reward->Pay(Payer(), {}))
        Engine::Log::Error(Description() + ": the daily reward '" + reward->Id() + "' could not be paid", this);
    // Both marks are updated before Redraw, which asks Due again and so turns the button off and
    // the "next" label on.
    collectedOnce = true;
    if (DataLong* pending = Pending()) pending->Set(0);
    Redraw();
    return true;
}

void WindowDailyBonus::OnGetClick() {
    // A press while the window is not on screen is ignored. The window closes only if Collect
    // succeeded; otherwise it stays open.
    if (!OnScreen()) return;
    if (Collect()) Close(closeDelay);
}

} // namespace Qorv::UI
