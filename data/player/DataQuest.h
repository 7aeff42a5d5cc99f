#pragma once

#include "data/player/Data.h"
#include "data/reference/QuestState.h"

#include <cstdint>

namespace Qorv {

class IPayer;
class ReferenceQuest;
class ReferenceQuestGrade;

/// The player's progress in one quest: the grade reached, the amount collected toward it and
/// where the grade stands. JSON keys after the base's: "amount" (double), "lastAmount" (double),
/// "level" (integer), "state" (integer).
class DataQuest : public Data {
public:
    DataQuest() = default;
    /// Starts at grade 0 with nothing done.
    DataQuest(std::string id, const IReference& reference);

    /// The level of the current grade.
    int64_t Level() const { return level; }
    /// Sets the level without announcing it (callers announce once they are done).
    void SetLevel(int64_t value) { level = value; }
    /// The last value seen of the watched record (quests that count growth keep it).
    double LastAmount() const { return lastAmount; }
    /// Sets LastAmount without announcing it.
    void SetLastAmount(double value) { lastAmount = value; }
    /// The progress toward the current grade.
    double Amount() const { return amount; }
    QuestState State() const { return state; }

    /// Each of these changes its field and announces the change.
    void SetAmount(double value);
    void IncrementAmount(double delta);
    void SetState(QuestState value);
    /// Starts the quest afresh at the grade of that level: Started, amount 0; announces once.
    void Restart(int64_t firstLevel);

    /// The quest's designer record, or nullptr (logged) when it is gone.
    ReferenceQuest* Quest();
    /// The grade of the record's level, or nullptr.
    ReferenceQuestGrade* CurrentGrade();
    /// The grade after it, or nullptr.
    ReferenceQuestGrade* NextGrade();

    /// Pays the completed grade's reward and moves on: to the next grade (Started, which the quest
    /// then checks at once) or, after the last one, to Collected. Only a Completed quest whose
    /// reward is paid is collected: false, with nothing changed, otherwise.
    virtual bool Collect(IPayer* payer);
    /// The designer quest's binding and period test; nothing without a designer record.
    void Init(IPayer* payer);

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;

private:
    int64_t level = 0;
    double lastAmount = 0.0;
    double amount = 0.0;
    QuestState state = QuestState::Started;
};

} // namespace Qorv
