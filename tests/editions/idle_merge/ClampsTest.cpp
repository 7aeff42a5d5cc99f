// Values read back from the player's files and stored settings that could not have been written
// by play: each is brought back into the range the game can live with.

#include "tests/editions/idle_merge/EditionFixture.h"

#include "editions/idle_merge/CaseGenerator.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "engine/ISettingsStore.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

using namespace Qorv;
using Engine::LogLevel;

namespace {

class BoardClamps : public QorvEditionTest::BoardFixture<> {};

TEST_F(BoardClamps, ANegativeLaneCountReadsAsNoneSetAndGivesTheStartLanes) {
    struct Case {
        int64_t stored;
        int64_t lanes;
        bool warned;
    };
    // A stored 0 also gives the 2 start lanes but without a warning, and 5 is kept as it is. The
    // smallest int64_t is here because negating it would overflow.
    for (const Case& c : {Case{-3, 2, true}, Case{std::numeric_limits<int64_t>::min(), 2, true}, Case{0, 2, false},
                          Case{5, 5, false}}) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored);
        log.Clear();
        Qorv::DataSlots board;
        // The local board takes the place of the fixture's slots, so a lookup of slots through the
        // profile during the load reaches the board under test.
        profile->collections[ReferenceType::Slots] = &board;
        QorvEditionTest::ReadUsualSlots(designerSlots);
        Engine::ValueDict file = QorvPriceTest::Json(
            R"({"items": [{"id": "0", "refId": "slots.usual", "type": 102, "unitId": "", "state": 0,
                "lastEarnedTS": 0.0}], "offlineEarned": 0.0})");
        file.Set("spawns", Engine::Value(c.stored));
        board.Load(&file);
        EXPECT_EQ(board.Spawns(), c.lanes);
        EXPECT_EQ(log.Contains("cannot be; the board starts again with its first lanes", LogLevel::Warning), c.warned);
        // The corrected count is also what gets saved: -3 is written back as 2. The -1 marks a
        // value that is not a long, which no case expects.
        EXPECT_EQ(board.Serialize().Find("spawns")->AsLong() ? *board.Serialize().Find("spawns")->AsLong() : -1,
                  c.lanes);
        // The board ends with this pass, so the profile gets the fixture's slots back before its
        // pointer would dangle.
        profile->collections[ReferenceType::Slots] = &slots;
    }
}

// The golden boxes a previous run left waiting, as the stored settings give them back.
TEST(GoldenBoxClamps, TheRestoredQueueIsBounded) {
    constexpr int32_t cap = CaseGenerator::MaxRestoredGoldenBoxes;
    struct Case {
        int32_t stored;
        size_t queued;
        bool warned;
    };
    // The cap itself is restored in full and silently, cap + 1 is cut by one box and warns, and a
    // negative count gives an empty queue without a warning.
    for (const Case& c : {Case{3, 3, false}, Case{cap, static_cast<size_t>(cap), false},
                          Case{cap + 1, static_cast<size_t>(cap), true},
                          Case{std::numeric_limits<int32_t>::max(), static_cast<size_t>(cap), true},
                          Case{-7, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored);
        Engine::LogCapture log;
        std::unique_ptr<Engine::ISettingsStore> previous = Engine::Settings::SetCurrent(nullptr);
        // Written before the generator is created, since its queue is checked right after
        // AddComponent with no frame stepped.
        Engine::Settings::Current().SetInt(CaseGenerator::GoldenBoxesKey, c.stored);
        {
            // The inner block ends the world before the previous store returns, so nothing the
            // generator does on its way out can reach that store.
            Engine::World world;
            auto* generator = world.CreateObject("CaseGenerator")->AddComponent<CaseGenerator>();
            EXPECT_EQ(generator->UnitsQueue().size(), c.queued);
            EXPECT_EQ(log.Contains("golden boxes stored; " + std::to_string(cap) + " restored", LogLevel::Warning),
                      c.warned);
        }
        Engine::Settings::SetCurrent(std::move(previous));
    }
}

} // namespace
