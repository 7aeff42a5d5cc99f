/*
 * Judges a quest's progress against the grade of the player's current level, and completes,
 * rewards or restarts it. The goals live here in the grades; state, level and amount live in the
 * player record, which may be missing, so the methods test for it first. Check and GetReward share
 * the test in Reached, so a kind that overrides it changes both.
 */
#include "data/reference/ReferenceQuest.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/contracts/ILocalization.h"
#include "core/files/JsonConversion.h"
#include "data/prices/IPrice.h"

namespace Qorv {

using ExtensionsBase::Extract;

DataQuest* ReferenceQuest::Data() { return dynamic_cast<DataQuest*>(ReferenceBase::Data()); }

void ReferenceQuest::Check() {
    DataQuest* data = Data();
    if (!data || data->State() != QuestState::Started) return;
    ReferenceQuestGrade* grade = CurrentGrade();
    if (grade && Reached(*grade, data->Amount())) Complete();
}

void ReferenceQuest::Complete() {
    DataQuest* data = Data();
    if (!data) return;
    if (nextGradeOnComlete) {
        // The next grade is looked up by exact level: from level 2 the quest needs a grade of
        // level 3. Without one CurrentGrade gives nullptr and Check does nothing.
        data->SetLevel(data->Level() + 1);
        data->SetState(QuestState::Started);
    } else {
        data->SetState(QuestState::Completed);
    }
}

bool ReferenceQuest::GetReward(IPayer* payer) {
    DataQuest* data = Data();
    ReferenceQuestGrade* grade = CurrentGrade();
    if (!data || !grade || !Reached(*grade, data->Amount())) return false;
    IPrice* reward = grade->Reward();
    return reward && reward->Pay(payer, nullptr);
}

void ReferenceQuest::Init(IPayer* payer) { PeriodTest(payer); }

void ReferenceQuest::PeriodTest(IPayer* payer) {
    // A quest without a time resource has no period: its progress is never cleared.
    if (requirement.TimeResource().empty()) return;
    if (!requirement.Check(payer)) return;
    // Check has to come first, as Update moves the stamp that the period is measured from. The
    // stamp moves even when the quest has no player record.
    requirement.Update(payer);
    DataQuest* data = Data();
    if (!data) return;
    // A new period is a new quest: clearing the amount alone would leave a collected quest
    // collected for good, and a completed one unpaid with nothing left to collect.
    bool any = false;
    // The flag tells whether a level was seen, since the starting 0 would otherwise win over
    // higher levels. Levels 3, 1, 2 make this 3, then 1, then 1. Without grades the quest restarts
    // at level 0.
    int64_t first = 0;
    for (const auto& grade : grades.List()) {
        if (!grade) continue;
        if (!any || grade->Level() < first) first = grade->Level();
        any = true;
    }
    data->Restart(first);
}

bool ReferenceQuest::Reached(const ReferenceQuestGrade& grade, double amount) const {
    // Meeting the goal exactly is enough: a goal of 10 is reached at 10 but not at 9.5.
    return grade.Amount() <= amount;
}

std::string ReferenceQuest::Name() const {
    // The lookups fill caches only; the designer record itself does not change.
    ReferenceQuestGrade* grade = const_cast<ReferenceQuest*>(this)->CurrentGrade();
    if (!grade) return name;
    return ExtensionMethods::Format(Translate(name), grade->Amount());
}

ReferenceQuestGrade* ReferenceQuest::CurrentGrade() {
    DataQuest* data = Data();
    return data ? grades.GradeOfLevel(data->Level()) : nullptr;
}

ReferenceQuestGrade* ReferenceQuest::NextGrade() {
    DataQuest* data = Data();
    return data ? grades.GradeOfLevel(data->Level() + 1) : nullptr;
}

Engine::ValueDict ReferenceQuest::Serialize() const {
    Engine::ValueDict dictionary = Reference::Serialize();
    dictionary.Set("section", Engine::Value(static_cast<int64_t>(section)));
    dictionary.Set("requirement", Engine::Value(requirement.Serialize()));
    dictionary.Set("grades", Engine::Value(grades.Serialize()));
    dictionary.Set("questType", Engine::Value(QuestType()));
    dictionary.Set("nextGradeOnComplete", Engine::Value(nextGradeOnComlete));
    return dictionary;
}

void ReferenceQuest::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Reference::Deserealize(dictionary);
    nextGradeOnComlete = Extract<bool>(dictionary, "nextGradeOnComplete");
    section = static_cast<QuestSection>(static_cast<int32_t>(Extract<int64_t>(dictionary, "section")));
    requirement.Deserealize(Extract<const Engine::ValueDict*>(dictionary, "requirement"));
    grades.Deserealize(Extract<const Engine::ValueDict*>(dictionary, "grades"));
    const std::string description = QuestType() + ".description";
    // Runs after the reads, as it needs this quest's id and the merged grades. The kind
    // "quest.unit" gives the key "quest.unit.description", which also becomes the quest's name
    // when that is empty.
    grades.Rename(id, description);
    if (name.empty()) name = description;
}

void ReferenceQuest::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    QORV_FIELD(v, section);
    QORV_FIELD(v, requirement);
    QORV_FIELD(v, grades);
    QORV_FIELD(v, lowerBetter);
    // Named by hand, as the member is spelled without the "p" that the designer field has.
    v.Field("nextGradeOnComplete", nextGradeOnComlete);
}

std::string ReferenceQuest::Translate(const std::string& key) { return ExtensionMethods::Translate(key); }

} // namespace Qorv
