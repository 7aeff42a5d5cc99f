/*
 * Fills a window with one row per offered quest, split into a daily and an achievement list, and
 * hides the daily block once its quests are all collected. AfterShow looks up the quest records,
 * subscribes to their collection and calls Refresh; the first Refresh that finds records creates
 * the rows, later ones only recount the daily ones. The rows redraw themselves from their own
 * records, so the window's subscription serves the daily block alone and lasts from showing to
 * hiding.
 */
#include "editions/idle_merge/quests/WindowQuestsTessark.h"

#include "core/files/ReferenceType.h"
#include "core/types/UIItemType.h"
#include "data/DataLookups.h"
#include "data/player/DataCollection.h"
#include "data/player/DataQuest.h"
#include "data/reference/QuestSection.h"
#include "data/reference/QuestState.h"
#include "data/reference/ReferenceCollection.h"
#include "data/reference/ReferenceQuest.h"
#include "data/reference/ReferenceResources.h"
#include "editions/idle_merge/quests/ItemQuestTessarks.h"
#include "engine/Log.h"
#include "ui/items/ItemsFactory.h"
#include "ui/items/PanelPlayer.h"

namespace Qorv {

std::string WindowQuestsTessark::Description() const { return "[WindowQuestsTessark] " + Name(); }

void WindowQuestsTessark::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    // Ends a subscription left from an earlier showing before a new one is made.
    Forget();
    // The lookup is kept between showings and tried again only while there is no live collection.
    if (!dataQuests) dataQuests.Reset(GetDatas<DataCollection>(ReferenceType::Quests));
    if (DataCollection* records = dataQuests.Get()) {
        const Engine::Ref<WindowQuestsTessark> self(this);
        questsChanges = records->OnChangedCollection.Connect([self] {
            if (WindowQuestsTessark* window = self.Get()) window->Refresh();
        });
    }
    if (UI::PanelPlayer* bar = UI::PanelPlayer::Instance())
        if (auto* designer = GetRefs<ReferenceResources>(ReferenceType::Resources)) bar->Set(designer->FilterShops());
    Refresh();
    // Comes after Refresh so that the rows of a first showing already exist; being here and not in
    // Refresh, it does not move the list while the player scrolls.
    if (Engine::UI::ScrollRect* list = scroller.Get()) list->SetVerticalNormalizedPosition(1.0f);
}

void WindowQuestsTessark::AfterHide(const MessageParameters& parameters) {
    Window::AfterHide(parameters);
    // Changes made while the window is hidden are not followed; the Refresh of the next showing
    // catches up with them.
    Forget();
}

void WindowQuestsTessark::Forget() { questsChanges.Disconnect(); }

ItemQuestTessarks* WindowQuestsTessark::Row(const DataQuest& record) const {
    for (const auto* rows : {&daylyItems, &achieveItems}) {
        const auto found = rows->find(record.Id());
        // An id is in one map at most, as a quest has one section. An entry whose row has been
        // destroyed gives nullptr.
        if (found != rows->end()) return found->second.Get();
    }
    return nullptr;
}

void WindowQuestsTessark::Refresh() {
    // Returns before rowsBuilt is set, so a showing without records does not use up the one build.
    if (!dataQuests.Get()) return;
    if (!rowsBuilt) {
        // Set ahead of the loop: the rows are made once per window, and the errors logged below
        // are not repeated on each change.
        rowsBuilt = true;
        auto* designer = GetRefs<ReferenceCollection>(ReferenceType::Quests);
        if (!designer) Engine::Log::Error(Description() + ": there are no designer quests", this);
        const ReferenceCollection::ItemList sorted = designer ? designer->ItemsSorted() : ReferenceCollection::ItemList{};
        // Rows are created in the designer's sorted order, and this sets their order under each
        // placer, since rows are not moved afterwards.
        for (const auto& item : sorted) {
            auto* quest = dynamic_cast<ReferenceQuest*>(item.get());
            // A quest this game cannot complete (ads watched with no ads, a place in a leaderboard
            // nobody fills) is not offered.
            if (!quest || !quest->Achievable()) continue;
            DataQuest* record = quest->Data();
            if (!record) {
                Engine::Log::Error(quest->Id() + " data is null! ", this);
                continue;
            }
            const bool daily = quest->Section() == QuestSection::DailyQuests;
            Engine::SceneObject* placer = daily ? ctrDailyQuestsPlacer.Get() : ctrAchievmentsPlacer.Get();
            if (!placer) {
                Engine::Log::Error(Description() + std::string(": no ") +
                                       (daily ? "ctrDailyQuestsPlacer" : "ctrAchievmentsPlacer") + " for " + quest->Id(),
                                   this);
                continue;
            }
            // The record passed here reaches the row's Initialize, which binds the row and draws
            // it.
            auto* row = ExtensionMethods::Create<ItemQuestTessarks>(UIItemType::ItemQuestView, placer, {record});
            if (row) (daily ? daylyItems : achieveItems)[record->Id()].Reset(row);
        }
    }
    size_t dailyRows = 0;
    size_t dailyCollected = 0;
    for (const auto& [id, row] : daylyItems) {
        ItemQuestTessarks* live = row.Get();
        // Destroyed rows count in neither total, so they cannot keep the daily block open.
        if (!live) continue;
        ++dailyRows;
        if (live->Quest() && live->Quest()->State() == QuestState::Collected) ++dailyCollected;
    }
    // With 3 daily rows and 2 collected the block shows; at 3 of 3 it hides, and with no daily
    // rows 0 < 0 hides it too.
    if (Engine::SceneObject* daily = objDailyContainer.Get()) daily->SetActive(dailyCollected < dailyRows);
}

} // namespace Qorv
