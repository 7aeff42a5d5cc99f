// The rank service in the program's scene: it hears ProfileLoaded through the page router, binds
// the experience record and pays a rank passed once; a restart takes the rank without paying it
// again, and the next rank passed pays only its own rewards.

#include "tests/apps/SessionDriver.h"

#include "core/registry/ExtensionsBase.h"
#include "data/DataLookups.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/contracts/IRank.h"
#include "data/player/DataResource.h"
#include "editions/idle_merge/ProfileTessarks.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "engine/Files.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"
#include "flow/RankSystem.h"

#include <gtest/gtest.h>

namespace {

using namespace Qorv;
using QorvSessionTest::SessionDriver;

DataResource& Resource(const char* id) { return *ExtensionsBase::GetData<DataResource>(ReferenceType::Resources, id); }
RankSystem& Ranks() { return *ExtensionsBase::Instance<RankSystem>(StaticType::RankSystem); }
DataSlots& Board() { return ExtensionsBase::Instance<ProfileTessarks>(StaticType::ProfileCommon)->Slots(); }

struct Purse {
    double gems = 0.0;
    double premium = 0.0;
    size_t slots = 0;
    int64_t lanes = 0;

    static Purse Now() {
        return {Resource("resources.gems").Value(), Resource("resources.premium").Value(), Board().Items().size(),
                Board().Spawns()};
    }
};

int64_t RankLevel() {
    IRank* rank = Ranks().Current();
    return rank ? rank->Level() : 0;
}

TEST(RanksInTheProgram, ARankPassedPaysItsRewardsOnceAcrossARestart) {
    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    Engine::ManualClock clock;
    SessionDriver driver(folder.Path(), clock);

    ASSERT_TRUE(driver.Start());
    driver.Step(0.2);
    EXPECT_EQ(RankLevel(), 1) << "the rank is bound once the profile has loaded";
    IRank* second = Ranks().GetRank(1);
    ASSERT_NE(second, nullptr);

    // Rank 2 (120 experience in the shipped ranks): 5 gems, 1 premium, a board slot.
    const Purse start = Purse::Now();
    Resource("resources.experience").Increment(second->Cost() + 1.0);
    driver.Step(0.2);
    EXPECT_EQ(RankLevel(), 2);
    const Purse passed = Purse::Now();
    EXPECT_DOUBLE_EQ(passed.gems, start.gems + 5.0);
    EXPECT_DOUBLE_EQ(passed.premium, start.premium + 1.0);
    EXPECT_EQ(passed.slots, start.slots + 1);
    EXPECT_EQ(passed.lanes, start.lanes);
    Resource("resources.experience").Increment(1.0);
    driver.Step(0.2);
    EXPECT_DOUBLE_EQ(Resource("resources.gems").Value(), passed.gems) << "more experience in the same rank pays nothing";
    EXPECT_EQ(driver.Quit().status, ExitOk);

    // A restart takes rank 2 as it is; a change of the experience within it pays nothing again.
    ASSERT_TRUE(driver.Start());
    driver.Step(0.2);
    EXPECT_EQ(RankLevel(), 2);
    Resource("resources.experience").Increment(1.0);
    driver.Step(0.2);
    const Purse restarted = Purse::Now();
    EXPECT_DOUBLE_EQ(restarted.gems, passed.gems) << "a restart does not pay a rank again";
    EXPECT_DOUBLE_EQ(restarted.premium, passed.premium);
    EXPECT_EQ(restarted.slots, passed.slots);

    // Rank 3 pays its own rewards only: 5 gems, a slot and a lane.
    IRank* third = Ranks().GetRank(2);
    ASSERT_NE(third, nullptr);
    Resource("resources.experience").Set(third->Cost() + 1.0);
    driver.Step(0.2);
    EXPECT_EQ(RankLevel(), 3);
    const Purse later = Purse::Now();
    EXPECT_DOUBLE_EQ(later.gems, restarted.gems + 5.0);
    EXPECT_DOUBLE_EQ(later.premium, restarted.premium);
    EXPECT_EQ(later.slots, restarted.slots + 1);
    EXPECT_EQ(later.lanes, restarted.lanes + 1);
    EXPECT_EQ(driver.Quit().status, ExitOk);

    for (const auto& entry : log.Entries())
        EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;
}

} // namespace
