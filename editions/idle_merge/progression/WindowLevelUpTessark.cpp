/*
 * Shows a rank reached: its level, a row for each reward of a displayable kind, and a progress bar
 * over a stretch of levels. UpdateInfo draws everything and connects to the rank, whose later
 * updates redraw the bar part alone. For the bar, the ranks are grouped once into intervals of up
 * to four levels, the interval around the current level is chosen, and its steps are turned into a
 * fill amount. Throughout, a level of 0 in an interval means an unused place.
 */
#include "editions/idle_merge/progression/WindowLevelUpTessark.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/files/ReferenceType.h"
#include "core/types/UIItemType.h"
#include "data/contracts/IRank.h"
#include "data/prices/ReferencePrice.h"
#include "data/prices/ReferencePrices.h"
#include "data/reference/ReferenceCollection.h"
#include "editions/idle_merge/popups/PopupParts.h"
#include "editions/idle_merge/shop/ShopParts.h"
#include "engine/Log.h"

#include <algorithm>

namespace Qorv {

namespace {

constexpr const char* LevelKey = "c_lv";

bool ShownReward(ReferenceType type) {
    return type == ReferenceType::Resources || type == ReferenceType::Slots || type == ReferenceType::Spawns;
}

// One gem reward among several is enough; null entries are passed over.
bool GivesGems(IRank& rank) {
    for (const auto& reward : rank.Rewards().List())
        if (reward && reward->ResourceType() == ReferenceType::Resources && reward->ResourceId() == "resources.gems")
            return true;
    return false;
}

// The last level of the bar: its last filled place.
float EndLevel(const glm::vec4& levels) {
    // Searched from the back, so (1, 5, 10, 0) ends at 10. An interval with no filled place gives
    // 0.
    for (int i = 3; i >= 0; --i)
        if (levels[i] != 0.0f) return levels[i];
    return 0.0f;
}

} // namespace

std::string WindowLevelUpTessark::Description() const { return "[WindowLevelUpTessark] " + Name(); }

void WindowLevelUpTessark::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    UpdateInfo(ExtensionMethods::Get<IRank*>(parameters, 0));
}

void WindowLevelUpTessark::UpdateInfo(IRank* value) {
    // A null rank leaves the shown rank and its connection untouched.
    if (!value) return;
    rank.Reset(value);
    const Engine::Ref<WindowLevelUpTessark> self(this);
    // Replacing the connection leaves the rank shown before.
    rankUpdates = value->OnUpdate().Connect([self] {
        if (WindowLevelUpTessark* window = self.Get()) window->UpdateProgressImage(window->Rank());
    });
    if (Engine::UI::Text* label = txtUserLevel.Get()) label->SetText(std::to_string(value->Level()));
    UpdateProgressImage(value);
    UpdateRewards();
}

void WindowLevelUpTessark::UpdateRewards() {
    // Old rows go before the rank is checked, so without a rank the list ends up empty.
    Popups::DestroyItems(rewardItems);
    IRank* shown = rank.Get();
    if (!shown) return;
    const ReferencePrices::PriceList& rewards = shown->Rewards().List();
    Engine::Log::Info("Level rewards: " + std::to_string(rewards.size()), this);
    for (const auto& reward : rewards) {
        // Rewards of other kinds get no row, though the count logged above includes them.
        if (!reward || !ShownReward(reward->ResourceType())) continue;
        if (UI::IUIItem* row = Shop::CreateItem(UIItemType::ItemLevelUpAward, cntAwardItems.Get(), {reward.get()},
                                                *this, Description(), "cntAwardItems"))
            rewardItems.emplace_back(row);
    }
}

std::vector<UI::IUIItem*> WindowLevelUpTessark::RewardItems() const {
    std::vector<UI::IUIItem*> out;
    // A row destroyed elsewhere leaves an empty reference, which is left out here.
    for (const auto& item : rewardItems)
        if (UI::IUIItem* live = item.Get()) out.push_back(live);
    return out;
}

WindowLevelUpTessark::Intervals WindowLevelUpTessark::BuildIntervals(std::vector<IRank*> ranks) {
    // Nulls go first because the sort reads each rank's level. Ranks of equal level keep their
    // given order.
    std::erase(ranks, nullptr);
    std::stable_sort(ranks.begin(), ranks.end(), [](IRank* a, IRank* b) { return a->Level() < b->Level(); });
    Intervals out;
    RewardsInterval current;
    bool open = false;
    // Intervals are told apart by their four levels; a repeated set is dropped and the first one
    // stays.
    const auto store = [&out](const RewardsInterval& interval) {
        const glm::vec4 key = interval.GetLevels();
        const bool known = std::any_of(out.begin(), out.end(), [&key](const auto& entry) { return entry.first == key; });
        if (!known) out.emplace_back(key, interval);
    };
    for (IRank* rank : ranks) {
        // The first level starts the bar whether or not it gives gems; later ranks count only when
        // they do.
        if (rank->Level() == 1) {
            current.FillRank(rank);
            open = true;
            continue;
        }
        if (!GivesGems(*rank)) continue;
        open = true;
        // A refusal means the current interval cannot take this rank, so it is stored and the
        // refused rank opens the next one.
        if (!current.FillRank(rank)) {
            store(current);
            current = RewardsInterval();
            current.FillRank(rank);
        }
    }
    // The last interval is never refused a rank, so it has to be stored here.
    if (open && current.StartRank()) store(current);
    return out;
}

const RewardsInterval* WindowLevelUpTessark::ChooseInterval(const Intervals& intervals, int64_t level) {
    // Compared as float because the interval keeps its levels in a vec4; whole numbers are exact
    // up to 16,777,216.
    const auto l = static_cast<float>(level);
    for (const auto& [levels, interval] : intervals)
        if (levels.x <= l && l <= EndLevel(levels)) return &interval;
    // A level past the end of the last interval keeps that interval, and its bar then reads full.
    return intervals.empty() ? nullptr : &intervals.back().second;
}

const RewardsInterval* WindowLevelUpTessark::GetCurrentInterval(int64_t level) const {
    return ChooseInterval(rewardIntervals, level);
}

float WindowLevelUpTessark::GetIntervalPercent(double begin, double current, double end) {
    // Equal ends would divide by zero, so the step counts as either done or not begun. Otherwise
    // the result may lie outside 0 to 1, and callers clamp it.
    if (end == begin) return current >= end ? 1.0f : 0.0f;
    return static_cast<float>((current - begin) / (end - begin));
}

float WindowLevelUpTessark::NormalizeValue(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Each used step takes an equal share of the bar, however many levels it spans. For (1, 5, 10, 15)
// at level 7 the steps give 1, 0.4 and 0, so the fill is 1.4 / 3, about 0.47. With (1, 5, 10, 0)
// it is 1.4 / 2 = 0.7.
float WindowLevelUpTessark::GetFillAmount(const RewardsInterval* interval, int64_t level) {
    if (!interval) return 0.0f;
    const glm::vec4 levels = interval->GetLevels();
    // A start level alone leaves no step to reach, so the bar is full.
    if (levels.y == 0.0f) return 1.0f;
    const auto l = static_cast<double>(level);
    const float p1 = NormalizeValue(GetIntervalPercent(levels.x, l, levels.y));
    if (levels.z == 0.0f) return p1;
    const float p2 = NormalizeValue(GetIntervalPercent(levels.y, l, levels.z));
    if (levels.w == 0.0f) return (p1 + p2) / 2.0f;
    const float p3 = NormalizeValue(GetIntervalPercent(levels.z, l, levels.w));
    return (p1 + p2 + p3) / 3.0f;
}

void WindowLevelUpTessark::UpdateProgressImage(IRank* value) {
    Engine::UI::Image* bar = imgExperienceProgress.Get();
    // Without the bar image the step labels and marks are not updated either.
    if (!bar || !value) return;
    // Built once per window, at the first draw that has a bar, and reused for later rank updates.
    if (!intervalsBuilt) {
        intervalsBuilt = true;
        std::vector<IRank*> ranks;
        if (auto* designer = GetRefs<ReferenceCollection>(ReferenceType::Ranks))
            for (const auto& item : designer->Items())
                if (auto* r = dynamic_cast<IRank*>(item.get())) ranks.push_back(r);
        rewardIntervals = BuildIntervals(std::move(ranks));
    }
    const RewardsInterval* interval = GetCurrentInterval(value->Level());
    if (!interval) return;
    const glm::vec4 levels = interval->GetLevels();
    const auto level = static_cast<float>(value->Level());
    const std::string lv = ExtensionMethods::Translate(LevelKey) + " ";
    if (Engine::UI::Text* label = txtStartLevel.Get(); label && levels.x != 0.0f)
        label->SetText(lv + std::to_string(static_cast<int64_t>(levels.x)));
    const struct {
        Engine::UI::Text* label;
        Engine::SceneObject* got;
        float level;
    } steps[] = {{txtFirstStepLevel.Get(), objGotText1.Get(), levels.y},
                 {txtSecondStepLevel.Get(), objGotText2.Get(), levels.z},
                 {txtThirdStepLevel.Get(), objGotText3.Get(), levels.w}};
    for (const auto& step : steps) {
        if (!step.label) continue;
        // The label's parent is what gets hidden or shown, so an unused step vanishes with what
        // surrounds its text; a label without a parent is switched alone.
        Engine::SceneObject* parent = step.label->Owner()->Parent();
        Engine::SceneObject* shown = parent ? parent : step.label->Owner();
        if (step.level == 0.0f) {
            shown->SetActive(false);
            continue;
        }
        shown->SetActive(true);
        step.label->SetText(lv + std::to_string(static_cast<int64_t>(step.level)));
        // Reaching a step's level exactly counts: at level 10, steps 5 and 10 are marked and 15 is
        // not.
        if (step.got) step.got->SetActive(level >= step.level);
    }
    bar->SetFillAmount(NormalizeValue(GetFillAmount(interval, value->Level())));
}

} // namespace Qorv
