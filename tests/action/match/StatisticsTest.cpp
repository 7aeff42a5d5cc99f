/*
 * Feeds updates to the statistics service, then ends the match and reads back the table it posts.
 * Updates arrive both through the registry, by service type, and directly on the object, and both
 * land in the same table. The watcher subscribes before the match ends, since it can only collect
 * messages sent while it is listening.
 */
#include "tests/core/CoreFixture.h"

#include "action/match/Statistics.h"
#include "core/registry/ExtensionsBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using Qorv::Message;
using Qorv::StatisticParameter;

class StatisticsTest : public QorvTest::CoreFixture {};

TEST_F(StatisticsTest, UpdatesAddOrSetAndTheEndPostsTheTableOnce) {
    auto* statistics = Create<Qorv::Statistics>("Statistics");
    EXPECT_EQ(Qorv::ExtensionsBase::Instance<Qorv::Statistics>(Qorv::StaticType::Statistics), statistics);
    QorvTest::BusWatcher watcher;
    statistics->AddSubscriber(&watcher);

    // The last parameter chooses between adding (true) and setting (false). Frags becomes 1 + 2 =
    // 3, while Time goes to 30 and is then replaced by 120, not raised to 150.
    Qorv::ExtensionsBase::Reaction(Qorv::StaticType::Statistics, Message::StatisticUpdate, {StatisticParameter::Frags, 1.0f, true});
    statistics->Reaction(Message::StatisticUpdate, {StatisticParameter::Frags, 2.0f, true});
    statistics->Reaction(Message::StatisticUpdate, {StatisticParameter::Time, 30.0f, true});
    statistics->Reaction(Message::StatisticUpdate, {StatisticParameter::Time, 120.0f, false});
    // Refused: no statistic, and values that are not numbers.
    statistics->Reaction(Message::StatisticUpdate, {StatisticParameter::None, 5.0f, true});
    statistics->Reaction(Message::StatisticUpdate, {StatisticParameter::Frags, std::nanf(""), true});
    statistics->Reaction(Message::StatisticUpdate,
                         {StatisticParameter::Damage, std::numeric_limits<float>::infinity(), true});
    EXPECT_TRUE(log.Contains("refused", Engine::LogLevel::Warning));
    EXPECT_FLOAT_EQ(statistics->Value(StatisticParameter::Frags), 3.0f);
    EXPECT_FLOAT_EQ(statistics->Value(StatisticParameter::Time), 120.0f);
    // The refused infinity left no trace: the value reads as 0, and Damage is missing from the
    // posted table below.
    EXPECT_FLOAT_EQ(statistics->Value(StatisticParameter::Damage), 0.0f);

    statistics->End(Qorv::BattleResult::Victory);
    // An assertion rather than an expectation, because the next line reads the last message
    // received.
    ASSERT_EQ(watcher.Count(Message::Result), 1u);
    const auto& result = watcher.received.back().parameters;
    EXPECT_TRUE(Qorv::ExtensionMethods::Get<bool>(result, 0));
    // Get counts among the values of the requested type, so index 0 fits each of these reads
    // although the values sit at different places in the list.
    EXPECT_EQ(Qorv::ExtensionMethods::Get<Qorv::BattleResult>(result, 0), Qorv::BattleResult::Victory);
    EXPECT_EQ(Qorv::ExtensionMethods::Get<Qorv::ResultContext>(result, 0), Qorv::ResultContext::CalculatedResult);
    const auto items = Qorv::ExtensionMethods::Get<std::vector<Qorv::StatisticItem>>(result, 0);
    // Time comes before Frags although Frags was updated first, so the order is not that of
    // arrival.
    EXPECT_EQ(items, (std::vector<Qorv::StatisticItem>{{StatisticParameter::Time, 120.0f}, {StatisticParameter::Frags, 3.0f}}));
    // The next match starts from nothing.
    EXPECT_FLOAT_EQ(statistics->Value(StatisticParameter::Frags), 0.0f);
    // The watcher is a local, so it has to unsubscribe before it goes out of scope.
    statistics->RemoveSubscriber(&watcher);
}

} // namespace
