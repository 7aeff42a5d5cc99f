// The story-quest journal: the diary's switches and completions, the quests by id (a later
// designer quest of an id answers for it), the lists and the service's registration.

#include "tests/core/CoreFixture.h"

#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "engine/Fields.h"
#include "engine/Json.h"
#include "flow/journal/QuestsController.h"
#include "flow/journal/IQuestsController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace Qorv;
using namespace Qorv::QUESTS;

namespace {

// Gives each test a journal read from JSON whose first and third quests share id 1, so lookups
// have a duplicate to settle, while id 2 is unique and id 3 does not exist.
class QuestJournal : public QorvTest::CoreFixture {
protected:
    void SetUp() override {
        Engine::SceneObject* object = world.CreateObject("Journal");
        // The object stays inactive until the fields are read, so the journal first becomes active
        // with its quests already in place.
        object->SetActive(false);
        journal = object->AddComponent<QuestsController>();
        const auto fields = Engine::Json::Parse(R"({"quests": [
            {"id": 1, "view": {"name": "quest.first", "description": "quest.first.text", "icon": "UI/Icons/Quests/merge"},
             "data": {"questType": 1}},
            {"id": 2, "view": {"name": "quest.second"}, "data": {"questType": 4}},
            {"id": 1, "view": {"name": "quest.first.again"}, "data": {"questType": 2}}]})");
        ASSERT_TRUE(fields && fields->AsDict());
        EXPECT_EQ(Engine::ReadFields(*journal, *fields->AsDict()), 0u);
        object->SetActive(true);
    }

    // Reduces a list to its ids in list order, so the comparisons check order and repeats too. The
    // pointers are dereferenced unchecked and must not be null.
    static std::vector<int32_t> Ids(const std::vector<Quest*>& quests) {
        std::vector<int32_t> out;
        for (const Quest* quest : quests) out.push_back(quest->ID());
        return out;
    }

    QuestsController* journal = nullptr;
};

TEST_F(QuestJournal, SwitchingTwiceLeavesAQuestAvailableAndNotCurrent) {
    journal->Swith(2);
    EXPECT_EQ(Ids(journal->GetAvailable()), std::vector<int32_t>{2});
    EXPECT_EQ(Ids(journal->GetCurrent()), std::vector<int32_t>{2});
    // The second switch takes 2 off the current list but leaves it available, and must not add it
    // to diary.quests again.
    journal->Swith(2);
    EXPECT_EQ(Ids(journal->GetAvailable()), std::vector<int32_t>{2});
    EXPECT_TRUE(journal->GetCurrent().empty());
    EXPECT_EQ(journal->diary.quests, std::vector<int32_t>{2}) << "made available once";
}

TEST_F(QuestJournal, CompletingTakesAQuestOffTheOtherListsEvenOneNeverSwitched) {
    journal->Swith(1);
    journal->Swith(2);
    journal->Complete(1);
    journal->Complete(7); // never switched, and no designer quest: listed nowhere it shows
    EXPECT_EQ(Ids(journal->GetAvailable()), std::vector<int32_t>{2});
    EXPECT_EQ(Ids(journal->GetCurrent()), std::vector<int32_t>{2});
    // The diary keeps the raw ids in completion order, 7 included, while GetCompleted turns ids
    // into quests and so drops 7.
    EXPECT_EQ(journal->diary.completed, (std::vector<int32_t>{1, 7}));
    EXPECT_EQ(Ids(journal->GetCompleted()), std::vector<int32_t>{1}) << "an id without a quest is left out";
}

TEST_F(QuestJournal, TheLaterQuestOfAnIdAnswersForIt) {
    Quest* first = journal->QuestOf(1);
    ASSERT_NE(first, nullptr);
    // Of the two entries with id 1, the one read last wins, with its own name and questType 2
    // rather than 1.
    EXPECT_EQ(first->Name(), "quest.first.again");
    EXPECT_EQ(first->data.type, QuestType::Attack);
    EXPECT_EQ(first->ItemType(), UIItemType::ItemQuest);
    EXPECT_EQ(journal->QuestOf(2)->data.type, QuestType::Speech);
    EXPECT_EQ(journal->QuestOf(3), nullptr);
}

TEST_F(QuestJournal, TheServiceRegistersAndRefusesANullSubscriber) {
    EXPECT_EQ(ExtensionsBase::Instance<IQuestsController>(StaticType::QuestsController), journal);
    EXPECT_FALSE(journal->IsEmpty());
    EXPECT_EQ(journal->Description(), "[QuestsController] Journal");
    journal->AddSubscriber(nullptr);
    EXPECT_TRUE(log.Contains("Subscriber is null! [QuestsController] Journal", Engine::LogLevel::Error));
    QorvTest::BusWatcher watcher;
    journal->AddSubscriber(&watcher);
    // Adding the same watcher twice must not double its deliveries: the one event below arrives
    // once.
    journal->AddSubscriber(&watcher);
    journal->Event(Message::UpdateDaily, {});
    EXPECT_EQ(watcher.received.size(), 1u);
    // Destroying the owner must also clear the registration, or the lookup would return a dead
    // service. The journal pointer is not to be used after this.
    world.DestroyImmediate(journal->Owner());
    EXPECT_EQ(ExtensionsBase::Instance(StaticType::QuestsController), nullptr);
}

} // namespace
