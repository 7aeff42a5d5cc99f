/*
 * Tracks progress through a quest's grades, with the designer quest supplying the grades, the
 * reward and the checks. The setters store and then call Send. Collect is the step that moves from
 * one grade to the next: it tests the state, has the reward paid, and only then changes the
 * record.
 */
#include "data/player/DataQuest.h"

#include "core/files/JsonConversion.h"
#include "data/prices/IPrice.h"
#include "data/reference/ReferenceQuest.h"

namespace Qorv {

using ExtensionsBase::Extract;

DataQuest::DataQuest(std::string id, const IReference& reference) : Data(std::move(id), reference) {}

void DataQuest::SetAmount(double value) {
    amount = value;
    Send();
}

void DataQuest::IncrementAmount(double delta) {
    amount += delta;
    Send();
}

void DataQuest::SetState(QuestState value) {
    state = value;
    Send();
}

void DataQuest::Restart(int64_t firstLevel) {
    level = firstLevel;
    amount = 0.0;
    state = QuestState::Started;
    Send();
}

ReferenceQuest* DataQuest::Quest() { return dynamic_cast<ReferenceQuest*>(Reference()); }

ReferenceQuestGrade* DataQuest::CurrentGrade() {
    ReferenceQuest* quest = Quest();
    return quest ? quest->CurrentGrade() : nullptr;
}

ReferenceQuestGrade* DataQuest::NextGrade() {
    ReferenceQuest* quest = Quest();
    return quest ? quest->NextGrade() : nullptr;
}

bool DataQuest::Collect(IPayer* payer) {
    // Collecting anything but a completed grade would pay a grade not reached, or pay the last
    // grade again after it was collected.
    if (state != QuestState::Completed) return false;
    ReferenceQuest* quest = Quest();
    if (!quest) return false;
    // Fetched before the level moves, since the last branch still needs this grade's amount.
    ReferenceQuestGrade* current = quest->CurrentGrade();
    if (!current) return false;
    // A reward that was not paid (its goal no longer reached, its resource missing) is not
    // collected: the quest stays as it is.
    if (!quest->GetReward(payer)) return false;
    // Asked while the level is still the paid one. The amount is not reset here, so progress
    // carries over into the next grade.
    if (quest->NextGrade()) {
        state = QuestState::Started;
        level = SaturatingAdd(level, 1);
        Send();
        // Runs last, so the check sees the new level in the Started state.
        quest->Check();
    } else {
        state = QuestState::Collected;
        // Shows the last grade as exactly full: with 12 gathered toward 10, the amount becomes 10.
        amount = current->Amount();
        Send();
    }
    return true;
}

void DataQuest::Init(IPayer* payer) {
    if (ReferenceQuest* quest = Quest()) quest->Init(payer);
}

Engine::ValueDict DataQuest::Serialize() const {
    Engine::ValueDict dictionary = Data::Serialize();
    dictionary.Set("amount", Engine::Value(amount));
    dictionary.Set("lastAmount", Engine::Value(lastAmount));
    dictionary.Set("level", Engine::Value(level));
    // Saved as the enumerator's number, so renumbering QuestState would change the meaning of
    // existing saves.
    dictionary.Set("state", Engine::Value(static_cast<int64_t>(state)));
    return dictionary;
}

void DataQuest::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Data::Deserealize(dictionary);
    amount = Extract<double>(dictionary, "amount");
    lastAmount = Extract<double>(dictionary, "lastAmount");
    level = Extract<int64_t>(dictionary, "level");
    state = static_cast<QuestState>(static_cast<int32_t>(Extract<int64_t>(dictionary, "state")));
}

} // namespace Qorv
