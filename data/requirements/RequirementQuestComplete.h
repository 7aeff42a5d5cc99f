#pragma once

#include "data/requirements/Requirement.h"
#include "engine/Ref.h"

#include <cstdint>
#include <string>

namespace Qorv {

class DataQuest;

/// A quest grade to complete: holds once the player's quest questId has gone past grade `level`.
/// No questId means no condition. Tag "requirement.quest".
/// Designer fields and JSON keys after the base's: "questId", "level", "label".
class RequirementQuestComplete : public Requirement {
public:
    std::string RequirementType() const override { return "requirement.quest"; }

    /// The player's quest record, cached once found; nullptr when it is missing.
    Qorv::DataQuest* DataQuest();
    /// True without a questId; false when the quest record is missing; else whether `level` lies
    /// strictly below the quest's level.
    bool Check(IPayer* payer) override;
    /// The translated name of the quest; empty without the quest record.
    std::string Description() const override;
    /// The quest's amount "/" the goal of its grade `level` ("3/10"); the translated label when
    /// the quest or its designer record (or that grade) is missing.
    std::string Text(IPayer* payer) override;
    /// The quest's amount over the goal of its grade `level`; 1 without a questId, the quest, its
    /// designer record or that grade.
    double Percent(IPayer* payer) override;

    const std::string& QuestId() const { return questId; }
    void SetQuestId(std::string value);
    int64_t Level() const { return level; }
    void SetLevel(int64_t value) { level = value; }
    const std::string& Label() const { return label; }
    void SetLabel(std::string value) { label = std::move(value); }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    std::string questId;
    int64_t level = 0;
    std::string label;
    // Not designer data: the player's record, kept once found.
    Engine::Ref<Qorv::DataQuest> dataQuest;

private:
    /// The quest's amount and the goal of its grade `level`; false when the quest, its designer
    /// record or that grade is missing (a missing grade is logged: the designer data is wrong).
    bool GradeGoal(double& amount, double& goal);
};

} // namespace Qorv
