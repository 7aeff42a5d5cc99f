/*
 * Runs the daily bonus from three stored records: the day index, the date of the last collection
 * and the position in the reward cycle. StartUp draws the seventh day's prize once the profile is
 * there, and UpdateData derives the buttons, boxes and marks from the records. OnCollectClick
 * starts the payment but leaves the records alone; Collected moves them on when the coins receiver
 * calls back. Between the two, collecting blocks a second collection.
 */
#include "editions/minor/tower/WindowsDailyBonus.h"

#include "core/program/CurrentTime.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "core/types/UIItemType.h"
#include "data/DataLookups.h"
#include "data/player/DataLong.h"
#include "data/player/DataRewardCounter.h"
#include "data/player/DataRoulette.h"
#include "data/reference/ReferenceRoulette.h"
#include "data/rewards/ReferenceRewardCounter.h"
#include "data/rewards/ReferenceRewardWeight.h"
#include "data/rewards/ReferenceRewardsUniversal.h"
#include "editions/minor/tower/CoinsReceiverZindle.h"
#include "editions/minor/tower/DataUnitsZindle.h"
#include "editions/minor/tower/TowerParts.h"
#include "engine/Log.h"
#include "engine/ui/Screen.h"
#include "flow/daily/ItemDailyBonus.h"
#include "flow/parts/FlowWindowParts.h"

#include <algorithm>

namespace Qorv {

namespace {
// LastDay is a zero-based index and DayBoxes a count: indexes 0 to 5 have a box item, while index
// 6 is served by currentReward.
constexpr int64_t LastDay = 6;
constexpr size_t DayBoxes = 6;
} // namespace

// With 20000 stored, day 20001 gives 1 (open, streak kept) and day 20003 gives 3 (open, streak
// lost). A clock set back gives a negative gap, which counts as closed.
int64_t WindowsDailyBonus::DaysSince(int64_t storedDate) {
    return TowerParts::LocalDate(ExtensionsBase::CurrentTime()) - storedDate;
}

void WindowsDailyBonus::OnCreated() {
    Window::OnCreated();
    const Engine::Ref<WindowsDailyBonus> self(this);
    for (Engine::UI::Button* button : {collectButtonV.Get(), collectButtonH.Get()})
        FlowWindows::OnPressed(button, [self] {
            if (WindowsDailyBonus* window = self.Get()) window->OnCollectClick();
        });
}

void WindowsDailyBonus::OnStarted() {
    Window::OnStarted();
    // If the profile is not loaded yet, ProfileLoaded in Reaction makes the start instead; StartUp
    // lets only the first of the two through.
    if (TowerParts::PlayerLoaded()) StartUp();
}

void WindowsDailyBonus::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    // Handling the message in the base may destroy the window; *life tells whether members may
    // still be used.
    const std::shared_ptr<Engine::Object*> life = LifeCell();
    Window::Reaction(message, parameters);
    if (*life && message == Qorv::Message::ProfileLoaded) StartUp();
}

void WindowsDailyBonus::StartUp() {
    // The player's records exist only once the profile has loaded: the start waits for it.
    if (started) return;
    // Set before the work, so a ProfileLoaded arriving during it cannot draw a second prize.
    started = true;
    Lookups();
    dataRoulette.Reset(ExtensionsBase::GetData<DataRoulette>(ReferenceType::Roulettes, rouletteId));
    ReferenceRoulette* designer = dataRoulette.Get() ? dataRoulette->Reference() : nullptr;
    if (designer) {
        // The rewards are aimed before GetOne, so the draw is made from rewards already matched to
        // the player's skins.
        if (auto* skins = ExtensionsBase::GetDatas<DataUnitsZindle>(ReferenceType::Units))
            TowerParts::AimRewardsAtSkins(*designer, *skins);
        currentReward = designer->Rewards().GetOne();
    }
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::UpdateDaily, {});
}

// Fetches only the records still missing, so it can be called before each use at little cost and
// picks up records that were not there earlier.
void WindowsDailyBonus::Lookups() {
    if (!dataDaily.Get())
        dataDaily.Reset(ExtensionsBase::GetData<DataRewardCounter>(ReferenceType::RewardsCounter, dailyDataId));
    if (!dailyCurrent.Get()) dailyCurrent.Reset(ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, dailyLongsId));
    if (!dailyDaysBefore.Get())
        dailyDaysBefore.Reset(ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, dailyDatesBeforeId));
}

void WindowsDailyBonus::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    if (const Page back = ExtensionMethods::Get<Page>(parameters, 1); back != Page::None) pageOnClose = back;
    UpdateData();
}

void WindowsDailyBonus::SetButtonsInteractable(bool value) {
    if (Engine::UI::Button* button = collectButtonV.Get()) button->SetInteractable(value);
    if (Engine::UI::Button* button = collectButtonH.Get()) button->SetInteractable(value);
}

void WindowsDailyBonus::MakeItems(std::vector<Engine::Ref<UI::IUIItem>>& items,
                                  const std::vector<Engine::Ref<Engine::SceneObject>>& placers, const char* field) {
    // The caller must have checked dataDaily, which is dereferenced here without a test.
    ReferenceRewardCounter* cycle = dataDaily->Reference();
    ReferenceRewardsUniversal* rewards = cycle ? cycle->Rewards() : nullptr;
    if (!rewards) return;
    const auto& list = rewards->List();
    // A list of 7 rewards fills 6 boxes, a list of 4 only 4. If there are fewer placers than
    // boxes, the rest are passed on with a null placer.
    const size_t days = std::min(list.size(), DayBoxes);
    for (size_t b = 0; b < days; ++b) {
        Engine::SceneObject* placer = b < placers.size() ? placers[b].Get() : nullptr;
        FlowWindows::CreateItem(items, UIItemType::ItemDailyBonus, placer,
                                {static_cast<ReferenceRewardUniversal*>(list[b].get()), static_cast<int32_t>(b)}, *this,
                                field);
    }
}

void WindowsDailyBonus::UpdateData() {
    Lookups();
    // A missing date record reads as 0, which makes the gap large and the bonus open.
    const int64_t gap = DaysSince(dailyDaysBefore.Get() ? dailyDaysBefore->Value() : 0);
    // The date moves on only after the payment, so during it the gap still says open; collecting
    // keeps the buttons off if the window is shown again meanwhile.
    SetButtonsInteractable(gap > 0 && !collecting);
    // This must come before the last-day mark is worked out below, or a broken streak could still
    // show day 7. An index already at 0 is not written again.
    if (gap > 1)
        if (DataLong* index = dailyCurrent.Get(); index && index->Value() != 0) index->Set(0);
    if (dataDaily.Get()) {
        // The day boxes are made once; later shows refresh them.
        if (itemsV.empty() && itemsH.empty()) {
            MakeItems(itemsV, verticalItemsPlacer, "verticalItemsPlacer");
            MakeItems(itemsH, horizontalItemPlacer, "horizontalItemPlacer");
        } else {
            for (auto* items : {&itemsV, &itemsH})
                for (const auto& item : *items)
                    if (auto* day = dynamic_cast<UI::ItemDailyBonus*>(item.Get())) day->UpdateData();
        }
    }
    const std::string caption = ExtensionMethods::Translate("caption_day_7");
    TowerParts::SetText(extrabonusHeaderCaptionV.Get(), caption);
    TowerParts::SetText(extrabonusHeaderCaptionH.Get(), caption);
    if (currentReward) {
        TowerParts::ShowPicture(extrabonusIconV.Get(), currentReward->Icon(), ResourcesLoader());
        TowerParts::ShowPicture(extrabonusIconH.Get(), currentReward->Icon(), ResourcesLoader());
    }
    // Index 6 is the seventh day, which has no box item and so needs its own mark.
    const bool lastDay = dailyCurrent.Get() && dailyCurrent->Value() == LastDay;
    TowerParts::SetActive(extraCurrentMarkV.Get(), lastDay);
    TowerParts::SetActive(extraCurrentMarkH.Get(), lastDay);
}

void WindowsDailyBonus::OnCollectClick() {
    Lookups();
    DataLong* index = dailyCurrent.Get();
    DataLong* date = dailyDaysBefore.Get();
    // The conditions are tested again here rather than trusting the buttons, whose state dates
    // from the last refresh.
    if (collecting || !index || !date || DaysSince(date->Value()) <= 0) return;
    // The receiver is looked up before collecting is set: returning afterwards would leave the
    // flag on with no callback to clear it.
    CoinsReceiverZindle* coins = CoinsReceiverZindle::Find();
    if (!coins) {
        Engine::Log::Error(Description() + ": there is no coins receiver; the bonus stays open", this);
        return;
    }
    collecting = true;
    // Read before Collected advances the cycle, so this is still today's amount; it is given on
    // the last day as well, beside the prize.
    const double amount = dataDaily.Get() ? dataDaily->GetAmount(Payer()) : 0.0;
    if (index->Value() == LastDay && currentReward) {
        currentReward->Pay(Payer(), {});
        ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::SetPage,
                                 {Page::CongratulationReward, static_cast<IPrice*>(currentReward.get()), pageOnClose});
    } else {
        for (auto* items : {&itemsV, &itemsH}) {
            if (items->empty()) continue;
            // A negative index is raised to 0 and a large one wraps round: with 6 items index 3
            // picks 3, with 4 items index 5 picks 1. Both layouts are handled, as each has its own
            // items.
            const auto position = static_cast<size_t>(std::max<int64_t>(0, index->Value())) % items->size();
            if (auto* day = dynamic_cast<UI::ItemDailyBonus*>((*items)[position].Get())) day->OnItemClick();
        }
    }
    const Engine::Ref<WindowsDailyBonus> self(this);
    // The fraction is cut off, so 12.9 gives 12 coins. The payment can outlast the window, hence
    // the Ref in the callback.
    coins->Give(static_cast<int64_t>(amount), {false, true}, [self] {
        if (WindowsDailyBonus* window = self.Get()) window->Collected();
    });
    SetButtonsInteractable(false);
    Close(2.0f);
}

void WindowsDailyBonus::Collected() {
    collecting = false;
    if (DataRewardCounter* cycle = dataDaily.Get()) cycle->Get();
    // Index 5 becomes 6; index 6 would become 7, above LastDay, and goes back to 0.
    if (DataLong* index = dailyCurrent.Get()) index->Set(index->Value() + 1 > LastDay ? 0 : index->Value() + 1);
    // The date is taken when the payment ends, not at the click, so a payment that runs past
    // midnight counts for the new day.
    if (DataLong* date = dailyDaysBefore.Get()) date->Set(TowerParts::LocalDate(ExtensionsBase::CurrentTime()));
}

// Switches only when the orientation differs from isHorizontal, so the viewports are not set each
// frame. A square screen keeps the present layout. As the flag starts false, a screen that is tall
// from the start leaves the viewports as the scene set them.
void WindowsDailyBonus::OnFrame() {
    const int width = Engine::UI::Screen::Width();
    const int height = Engine::UI::Screen::Height();
    if (isHorizontal && height > width) {
        TowerParts::SetActive(verticalViewPort.Get(), true);
        TowerParts::SetActive(horizontalViewPort.Get(), false);
        isHorizontal = false;
    } else if (!isHorizontal && width > height) {
        TowerParts::SetActive(horizontalViewPort.Get(), true);
        TowerParts::SetActive(verticalViewPort.Get(), false);
        isHorizontal = true;
    }
}

} // namespace Qorv
