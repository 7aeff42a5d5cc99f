#pragma once

#include "data/player/DataQuest.h"
#include "data/reference/QuestSection.h"
#include "data/reference/Reference.h"
#include "data/reference/ReferenceQuestGrades.h"
#include "data/requirements/RequirementTimeResource.h"

#include <string>

namespace Qorv {

class IPayer;

/// A designer quest: graded goals with rewards, and a period kept in a time-stamp resource after
/// which its progress restarts. The kinds say which player record a quest watches and how its
/// amount grows; the player's progress lives in the quest record of the same id (a DataQuest).
///
/// Designer fields after the base's: "section", "requirement", "grades", "lowerBetter",
/// "nextGradeOnComplete". JSON keys after the base's: "section", "requirement", "grades",
/// "questType" (written only), "nextGradeOnComplete".
class ReferenceQuest : public Reference {
public:
    /// The player's record of the quest, or nullptr.
    DataQuest* Data() override;

    /// Completes the quest when it is Started and its current grade's amount is reached.
    virtual void Check();
    /// Completed; with nextGradeOnComplete it goes straight on to the next grade (Started).
    /// Announces the change.
    virtual void Complete();
    /// Pays the current grade's reward when the grade is reached; whether it was paid.
    virtual bool GetReward(IPayer* payer);
    /// The kind's tag ("quest.unit", "quest.rating", ...).
    virtual std::string QuestType() const = 0;
    /// Whether this game can complete the quest at all: false for a kind that needs a service the
    /// game runs without (a quest on ads watched, in a game with no ads). The quest list leaves such
    /// quests out rather than show a goal nobody can reach.
    virtual bool Achievable() const { return true; }
    /// Run once for every quest when the quest records load: the kind binds itself to what it
    /// watches; the base runs the period test.
    virtual void Init(IPayer* payer);

    /// The name key translated and filled with the current grade's goal as {0}; the untranslated
    /// key while there is no current grade.
    std::string Name() const override;

    /// The grade of the quest record's level; nullptr without grades, record or such a grade.
    ReferenceQuestGrade* CurrentGrade();
    /// The grade one level up, or nullptr.
    ReferenceQuestGrade* NextGrade();

    QuestSection Section() const { return section; }
    ReferenceQuestGrades& Grades() { return grades; }
    const ReferenceQuestGrades& Grades() const { return grades; }
    /// A lower amount is better (a leaderboard place); read by the quest views.
    bool LowerBetter() const { return lowerBetter; }
    bool NextGradeOnComplete() const { return nextGradeOnComlete; }
    RequirementTimeResource& Requirement() { return requirement; }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    /// The period test: once the requirement's period has run out since its time stamp, the stamp
    /// is set to now and the quest starts afresh: Started, amount 0, at its first grade (the
    /// lowest level among its grades). While the period runs, or when the requirement names no
    /// time resource (or its record is missing), the progress is kept.
    void PeriodTest(IPayer* payer);
    /// Whether the grade's goal is reached by the amount (the kinds where lower is better turn it
    /// round).
    virtual bool Reached(const ReferenceQuestGrade& grade, double amount) const;
    /// The text of a translation key. No localization service exists in the tree yet, and a key
    /// without a translation shows as written, so the key is its own text for now.
    static std::string Translate(const std::string& key);

    QuestSection section = QuestSection::Achievements;
    RequirementTimeResource requirement;
    ReferenceQuestGrades grades;
    bool lowerBetter = false;
    bool nextGradeOnComlete = false;
};

} // namespace Qorv
