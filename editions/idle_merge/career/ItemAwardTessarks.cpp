/*
 * Shows a quest grade's award picture, active once the quest is completed and inactive otherwise.
 * Initialize binds the data and subscribes to the quest's changes, and each change runs Refresh
 * again.
 */
#include "editions/idle_merge/career/ItemAwardTessarks.h"

#include "data/player/DataQuest.h"
#include "data/reference/QuestState.h"
#include "data/reference/ReferenceQuestGrade.h"
#include "engine/World.h"
#include "ui/widgets/ShowPicture.h"

namespace Qorv {

void ItemAwardTessarks::Initialize(const MessageParameters& parameters) {
    // Dropped first so that a tile initialized again no longer reacts to its former quest.
    questChanges.Disconnect();
    DataQuest* quest = ExtensionMethods::Get<DataQuest*>(parameters, 0);
    dataQuest.Reset(quest);
    refQuest.Reset(ExtensionMethods::Get<ReferenceQuestGrade*>(parameters, 0));
    if (quest) {
        // The handler holds a reference it checks on each call, not a bare pointer to the tile.
        const Engine::Ref<ItemAwardTessarks> self(this);
        questChanges = quest->OnChangedItem.Connect([self] {
            if (ItemAwardTessarks* item = self.Get()) item->Refresh();
        });
    }
    Refresh();
    id = ExtensionMethods::Get<int>(parameters, 0);
}

void ItemAwardTessarks::DestroySelf() {
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

void ItemAwardTessarks::Refresh() {
    ReferenceQuestGrade* grade = refQuest.Get();
    DataQuest* quest = dataQuest.Get();
    if (!icon.Get() || !grade) return;
    // A grade without a quest counts as not completed.
    const bool completed = quest && quest->State() == QuestState::Completed;
    UI::ShowPicture(*this, icon.Get(), completed ? grade->Icon() : grade->IconUnactive());
}

} // namespace Qorv
