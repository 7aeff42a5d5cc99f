/*
 * Shows a reward sequence as a row of day items and lets the player take the one at the counter's
 * position. AfterShow makes the items once and refreshes them on later showings, then Redraw sets
 * the text, the bar and the button. Collect takes the reward from the counter, marks its item,
 * pays it, remembers the day's stamp and closes. takenStamp links the two halves: Due compares it
 * with the current stamp to open or bar the button.
 */
#include "editions/followers/windows/WindowDailyBonusCommon.h"

#include "core/registry/ExtensionsBase.h"
#include "core/types/UIItemType.h"
#include "data/DataLookups.h"
#include "data/player/DataResource.h"
#include "data/player/DataRewardCounter.h"
#include "data/rewards/ReferenceRewardCounter.h"
#include "data/rewards/ReferenceRewardUniversal.h"
#include "data/rewards/ReferenceRewardsUniversal.h"
#include "editions/followers/windows/ItemDailyBonusMabbex.h"
#include "engine/Log.h"
#include "flow/parts/FlowWindowParts.h"
#include "ui/items/ItemsFactory.h"

namespace Qorv::UI {

namespace {

// Null when the counter, its designer record or the list is missing, so callers need a single
// test.
const ReferenceRewardsUniversal* Sequence(DataRewardCounter* counter) {
    ReferenceRewardCounter* designer = counter ? counter->Reference() : nullptr;
    return designer ? designer->Rewards() : nullptr;
}

} // namespace

void WindowDailyBonusCommon::OnCreated() {
    Window::OnCreated();
    // The handler holds a reference, not this, so a press that arrives after the window is gone
    // does nothing.
    const Engine::Ref<WindowDailyBonusCommon> self(this);
    FlowWindows::OnPressed(buttonGet.Get(), [self] {
        if (WindowDailyBonusCommon* window = self.Get()) window->Collect();
    });
}

// Looked up on first use and kept. A lookup that found nothing is tried again at the next call.
DataRewardCounter* WindowDailyBonusCommon::Counter() {
    if (!rewardCounter.Get())
        rewardCounter.Reset(ExtensionsBase::GetData<DataRewardCounter>(ReferenceType::RewardsCounter, dataRewardCounterId));
    return rewardCounter.Get();
}

DataResource* WindowDailyBonusCommon::Stamp() {
    if (dataTimeId.empty()) return nullptr;
    return ExtensionsBase::GetData<DataResource>(ReferenceType::Resources, dataTimeId);
}

// True until this window takes a day; after that only a different stamp opens the next one. Taken
// at stamp 100, it stays false while the stamp is 100 and turns true at 200. With no stamp to
// compare it stays false, which gives one take per window.
bool WindowDailyBonusCommon::Due() {
    if (!takenStamp) return true;
    const DataResource* stamp = Stamp();
    return stamp && stamp->Value() != *takenStamp;
}

void WindowDailyBonusCommon::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    DataRewardCounter* counter = Counter();
    const ReferenceRewardsUniversal* rewards = Sequence(counter);
    if (!rewards) {
        Engine::Log::Error(Description() + ": no reward sequence '" + dataRewardCounterId + "' to show", this);
        return;
    }
    const int32_t position = counter->Counter();
    if (items.empty()) {
        // The factory fills a list of the general item type; the window keeps its own list of
        // those that are day items.
        std::vector<Engine::Ref<IUIItem>> made;
        for (const auto& reward : rewards->List()) {
            auto* day = dynamic_cast<MABBEX::ItemDailyBonusMabbex*>(
                FlowWindows::CreateItem(made, UIItemType::ItemDailyBonus, root.Get(), {position, reward.get()}, *this, "root"));
            if (day) items.emplace_back(day);
        }
    } else {
        // A later day: the items show the position it has reached.
        size_t i = 0;
        for (const auto& reward : rewards->List()) {
            // The list and the items can differ in length; the shorter one ends the refresh.
            if (i >= items.size()) break;
            if (MABBEX::ItemDailyBonusMabbex* day = items[i++].Get()) day->Initialize({position, reward.get()});
        }
    }
    Redraw();
}

// Shows the position as the number of days already taken: position 2 of 7 gives "2/7" and a bar at
// about 0.29. With no rewards the count is 0, which skips the division and disables the button.
void WindowDailyBonusCommon::Redraw() {
    DataRewardCounter* counter = Counter();
    const ReferenceRewardsUniversal* rewards = Sequence(counter);
    const size_t count = rewards ? rewards->List().size() : 0;
    const int32_t position = counter ? counter->Counter() : 0;
    if (Engine::UI::Text* label = text.Get()) label->SetText(std::to_string(position) + "/" + std::to_string(count));
    if (Engine::UI::Slider* bar = slider.Get(); bar && count > 0)
        bar->SetValue(static_cast<float>(position) / static_cast<float>(count));
    if (Engine::UI::Button* button = buttonGet.Get()) button->SetInteractable(count > 0 && Due());
}

void WindowDailyBonusCommon::Collect() {
    // Due is asked again here and not left to the button's state, so a second call in the delay
    // before the close takes nothing while the stamp stands still.
    if (!OnScreen() || !Due()) return;
    DataRewardCounter* counter = Counter();
    if (!counter) {
        Engine::Log::Error(Description() + ": no reward sequence '" + dataRewardCounterId + "': nothing paid", this);
        return;
    }
    // Read before counter->Get(), which moves the sequence on; afterwards it would point at the
    // next day's item.
    const int32_t position = counter->Counter();
    std::shared_ptr<ReferenceRewardUniversal> reward = counter->Get();
    // The counter said why (no rewards, no record of the position); the day stays open.
    if (!reward) return;
    // The sign is tested before the cast, since a negative position would become a huge index.
    if (position >= 0 && static_cast<size_t>(position) < items.size())
        if (MABBEX::ItemDailyBonusMabbex* day = items[static_cast<size_t>(position)].Get()) day->Get();
    // A payment that fails is logged and the day still counts as taken, because the sequence has
    // already moved on.
    if (!reward->Pay(Payer(), {}))
        Engine::Log::Error(Description() + ": the daily reward '" + reward->Id() + "' could not be paid", this);
    const DataResource* stamp = Stamp();
    // Without a stamp the 0.0 only records that a day was taken; Due tests for the stamp before it
    // compares.
    takenStamp = stamp ? stamp->Value() : 0.0;
    if (Engine::UI::Button* button = buttonGet.Get()) button->SetInteractable(false);
    Close(CloseSeconds);
}

} // namespace Qorv::UI
