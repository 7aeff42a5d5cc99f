/*
 * Feeds frag statistics to the rank ladder over the service bus and checks the level it reaches,
 * the frags counted within that level and the messages the UI service receives. The thresholds go
 * in before the first step. Reading the messages also empties the record, so each comparison
 * covers just what was sent since the last read.
 */
#include "tests/core/CoreFixture.h"

#include "action/match/BattleRankSystem.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/StatisticParameter.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qorv;

namespace {

class BattleRankSystemTest : public QorvTest::CoreFixture {
protected:
    void SetUp() override {
        ui = Create<QorvTest::TestService>("UI", StaticType::UI);
        scenes = Create<QorvTest::TestService>("Scenes", StaticType::SceneManager);
        ladder = Create<BattleRankSystem>("Ladder");
    }

    void Frag() { ExtensionsBase::Reaction(StaticType::BattleRankSystem, Message::StatisticUpdate, {StatisticParameter::Frags, 1.0f, true}); }

    // What reached the UI hub, as (message, first int, second int), then forgotten.
    struct Sent {
        Message message;
        int first;
        int second;
        bool operator==(const Sent&) const = default;
    };
    std::vector<Sent> Take() {
        std::vector<Sent> out;
        for (const auto& r : ui->received)
            out.push_back({r.message, ExtensionMethods::Get<int>(r.parameters, 0), ExtensionMethods::Get<int>(r.parameters, 1)});
        ui->received.clear();
        return out;
    }

    QorvTest::TestService* ui = nullptr;
    QorvTest::TestService* scenes = nullptr;
    BattleRankSystem* ladder = nullptr;
};

TEST_F(BattleRankSystemTest, FragsFillTheLevelsAndThePastTheLastChangeNothingUntilALevelLoads) {
    ladder->levels = {3, 5};
    Step();
    EXPECT_EQ(ladder->GetData(), 3);
    struct Case {
        int frag;
        std::vector<Sent> sent;
        int data;
    };
    // Thresholds count per level, not in total: 3 frags finish the first level and 5 more, the 8th
    // in all, finish the second. RankUp carries the new level's index and its threshold, here 1
    // and 5.
    const std::vector<Case> cases{
        {1, {{Message::FragUp, 1, 0}}, 3},
        {2, {{Message::FragUp, 2, 0}}, 3},
        {3, {{Message::FragUp, 3, 0}, {Message::RankUp, 1, 5}}, 5},
        {4, {{Message::FragUp, 1, 0}}, 5},
        {7, {{Message::FragUp, 4, 0}}, 5},
        // The last level completed: no next level to announce, and nothing to read.
        {8, {{Message::FragUp, 5, 0}}, 0},
        {9, {}, 0},
    };
    int frags = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frag);
        // Brings the total to one short of the case, so that Take drops those messages and the
        // comparison sees a single frag. From 4 to case 7 it sends the 5th and 6th here, then the
        // 7th is checked.
        while (frags < c.frag - 1) {
            Frag();
            ++frags;
        }
        Take();
        Frag();
        ++frags;
        EXPECT_EQ(Take(), c.sent);
        EXPECT_EQ(ladder->GetData(), c.data);
    }
    EXPECT_EQ(ladder->CurrentLevel(), 2);

    // Other statistics do not count; a level load starts again.
    ladder->Reaction(Message::StatisticUpdate, {StatisticParameter::Damage, 1.0f, true});
    scenes->Event(Message::LevelLoaded, {});
    EXPECT_EQ(ladder->CurrentLevel(), 0);
    EXPECT_EQ(ladder->CurrentFrags(), 0);
    EXPECT_EQ(ladder->GetData(), 3);
    Frag();
    // Nothing was taken since the last case, so this also proves that the damage update and the
    // level load sent the UI nothing.
    EXPECT_EQ(Take(), (std::vector<Sent>{{Message::FragUp, 1, 0}}));
}

TEST_F(BattleRankSystemTest, AnEmptyLadderCountsNothingAndReadsZero) {
    Step();
    EXPECT_EQ(ladder->GetData(), 0);
    Frag();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(ladder->CurrentFrags(), 0);
}

} // namespace
