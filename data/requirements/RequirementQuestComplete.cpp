/*
 * Tests and displays a player's progress past one grade of a quest. The player's record is looked
 * up by questId and cached, and it leads on to the designer quest with its grades. Check needs
 * only the record, while Text and Percent share GradeGoal, which needs the designer grade too. The
 * cache belongs to one questId, so whatever changes the id must also drop the cache.
 */
#include "data/requirements/RequirementQuestComplete.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/files/JsonConversion.h"
#include "data/DataLookups.h"
#include "data/player/DataQuest.h"
#include "data/reference/ReferenceQuest.h"
#include "engine/Log.h"

namespace Qorv {

using ExtensionsBase::Extract;

DataQuest* RequirementQuestComplete::DataQuest() {
    if (Qorv::DataQuest* cached = dataQuest.Get()) return cached;
    Qorv::DataQuest* found = ExtensionsBase::GetData<Qorv::DataQuest>(ReferenceType::Quests, questId);
    // A miss is not cached, so a record that appears later is found by the next call.
    if (found) dataQuest.Reset(found);
    return found;
}

void RequirementQuestComplete::SetQuestId(std::string value) {
    questId = std::move(value);
    // Without this, DataQuest would go on returning the record of the previous id.
    dataQuest.Reset();
}

bool RequirementQuestComplete::Check(IPayer* payer) {
    (void)payer;
    if (questId.empty()) return true;
    Qorv::DataQuest* quest = DataQuest();
    if (!quest) return false;
    // With level 2, a quest at level 2 still fails and one at level 3 passes.
    return level < quest->Level();
}

std::string RequirementQuestComplete::Description() const {
    if (questId.empty()) return {};
    // The lookups fill the cache only.
    Qorv::DataQuest* quest = const_cast<RequirementQuestComplete*>(this)->DataQuest();
    ReferenceQuest* designer = quest ? quest->Quest() : nullptr;
    return designer ? Translate(designer->Name()) : std::string();
}

bool RequirementQuestComplete::GradeGoal(double& amount, double& goal) {
    if (questId.empty()) return false;
    Qorv::DataQuest* quest = DataQuest();
    ReferenceQuest* designer = quest ? quest->Quest() : nullptr;
    if (!designer) return false;
    ReferenceQuestGrade* grade = designer->Grades().GradeOfLevel(level);
    if (!grade) {
        Engine::Log::Error(ExtensionMethods::Format("Quest '{0}' has no grade {1} for the requirement '{2}'",
                                                    questId, level, id));
        return false;
    }
    amount = quest->Amount();
    goal = grade->Amount();
    return true;
}

std::string RequirementQuestComplete::Text(IPayer* payer) {
    (void)payer;
    double amount = 0.0;
    double goal = 0.0;
    // GradeGoal writes its outputs only on success, so they are not used on this path.
    if (!GradeGoal(amount, goal)) return Translate(label);
    return ExtensionMethods::Format("{0}/{1}", amount, goal);
}

double RequirementQuestComplete::Percent(IPayer* payer) {
    (void)payer;
    double amount = 0.0;
    double goal = 0.0;
    // A result of 1 does not prove the condition holds: for a missing quest record Check answers
    // false.
    if (!GradeGoal(amount, goal)) return 1.0;
    // An amount of 3 with a goal of 10 gives 0.3; it is not clamped, so 12 gives 1.2.
    return amount / goal;
}

Engine::ValueDict RequirementQuestComplete::Serialize() const {
    Engine::ValueDict dictionary = Requirement::Serialize();
    dictionary.Set("questId", Engine::Value(questId));
    dictionary.Set("level", Engine::Value(level));
    dictionary.Set("label", Engine::Value(label));
    return dictionary;
}

void RequirementQuestComplete::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Requirement::Deserealize(dictionary);
    // Goes through the setter so that the cached record is dropped with the old id.
    SetQuestId(Extract<std::string>(dictionary, "questId"));
    level = Extract<int64_t>(dictionary, "level");
    label = Extract<std::string>(dictionary, "label");
}

void RequirementQuestComplete::DeclareFields(Engine::FieldVisitor& v) {
    Requirement::DeclareFields(v);
    QORV_FIELD(v, questId);
    QORV_FIELD(v, level);
    QORV_FIELD(v, label);
    // The visitor writes questId directly, past SetQuestId, so a read has to drop the cache here.
    if (v.IsReading()) dataQuest.Reset();
}

} // namespace Qorv
