// The memory level in the kids' scene: the grid dealt from the asset, shown, then covered cell by
// cell; taps on cells (empty ones count mistakes, treasures fly to the found row); the tenth find
// wins; bad assets are refused.

#include "content/ObjectTemplate.h"
#include "editions/kids/LevelObjectBase.h"
#include "editions/kids/levels/ItemLevelMemorize.h"
#include "editions/kids/levels/HiddenItem.h"
#include "tests/editions/kids/LevelPanelsHelpers.h"

#include <map>

namespace QorvKidsTest {
namespace {

using Qorv::UI::HiddenItem;
using Qorv::ZIVIDA::ItemLevelMemorize;
using Qorv::ZIVIDA::LevelType;

// Follows one grid from dealing to victory by reading the panel's own lists: Items() holds the
// cells, FoundedItems() the slots still free in the found row. Cells are covered on a timer, and
// after that a tap either counts a mistake or sends a treasure flying to a slot; Count() rises on
// landing, not at the tap. Taps therefore wait for the covering to end, and counts wait for a
// flight to end. The refusal test builds its panels by hand, since it changes the treasure count
// and the asset before InitLevel.
class MemoryLevel : public LevelPanelsScene {
protected:
    /// Starts the level and steps until its panel stands; the seconds since the start of the level.
    ItemLevelMemorize* StartLevel() { return StartPanel<ItemLevelMemorize>(LevelType::Memorize); }
    // The comparison picks cells whose empty flag is the opposite of treasures: true returns cells
    // with a treasure, false the empty ones. Null refs are skipped.
    static std::vector<HiddenItem*> Cells(ItemLevelMemorize* panel, bool treasures) {
        std::vector<HiddenItem*> out;
        for (const auto& ref : panel->Items())
            if (HiddenItem* cell = ref.Get(); cell && cell->empty != treasures) out.push_back(cell);
        return out;
    }
    static int Covered(ItemLevelMemorize* panel) {
        int n = 0;
        for (const auto& ref : panel->Items())
            if (ref && ref->Covered()) ++n;
        return n;
    }
};

TEST_F(MemoryLevel, TheGridIsShownThreeSecondsThenCoveredCellByCellAFrameApart) {
    ItemLevelMemorize* panel = StartLevel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->Started());
    ASSERT_EQ(panel->Items().size(), 50u) << "5 x 10 cells";
    const std::vector<HiddenItem*> treasures = Cells(panel, true);
    ASSERT_EQ(treasures.size(), 10u);
    std::map<std::string, int> dealt;
    for (HiddenItem* cell : treasures) {
        ++dealt[cell->treasureId];
        EXPECT_TRUE(cell->treasure->Owner()->ActiveSelf()) << "the open grid shows every treasure";
        // rfind from position 0 can match just at the start, so this asks whether the sprite's
        // path begins with the id and leaves the rest of the path open.
        EXPECT_EQ(cell->treasure->GetSprite().path.rfind(cell->treasureId, 0), 0u) << "shows its picture";
    }
    ASSERT_EQ(dealt.size(), 5u) << "five pictures for ten treasures";
    for (const auto& [picture, times] : dealt) EXPECT_EQ(times, 2) << picture << ": a round of every picture, then another";
    for (HiddenItem* cell : Cells(panel, false)) EXPECT_FALSE(cell->treasure->Owner()->ActiveSelf());
    EXPECT_EQ(panel->FoundedItems().size(), 10u);

    const int appearBefore = sounds->Count(2);
    double first = -1.0, last = -1.0;
    // Runs until all 50 cells are covered, or 7 s at most; a time that is never set stays -1 and
    // fails the checks below.
    for (double t = 0.0; t < 7.0 && last < 0.0; t += Frame) {
        const int covered = Covered(panel);
        if (covered > 0 && first < 0.0) first = t;
        if (covered == 50) last = t;
        Step();
    }
    // A frame of lag each way: the covers fall at 3 s and then every 0.05 s, the last at 5.45 s.
    EXPECT_NEAR(first, 3.0, 2 * Frame);
    // The first cover falls at 3 s and 49 more follow 0.05 s apart: 3 + 49 * 0.05 = 5.45.
    EXPECT_NEAR(last, 5.45, 3 * Frame);
    for (HiddenItem* cell : treasures) EXPECT_FALSE(cell->treasure->Owner()->ActiveSelf());
    EXPECT_EQ(sounds->Count(2) - appearBefore, 50) << "each cover plays its appear sound";
    ExpectNoErrorLines();
}

TEST_F(MemoryLevel, EmptyCellsCountAMistakeEachTapAndTheTenthTreasureWinsWhenItLands) {
    ItemLevelMemorize* panel = StartLevel();
    ASSERT_NE(panel, nullptr);
    // Past the last cover at 5.45 s, so every cell is closed when the taps begin.
    Seconds(6.0);
    const std::vector<HiddenItem*> empties = Cells(panel, false);
    const std::vector<HiddenItem*> treasures = Cells(panel, true);
    Tap(empties.at(0)->Owner());
    Tap(empties.at(0)->Owner());
    EXPECT_EQ(Manager()->NumOfMistakes(), 2) << "two taps on one empty cell, two mistakes";

    // Copied before the tap, because the tap takes the front slot out of FoundedItems(); the copy
    // still reaches its rect and image.
    const Qorv::ZIVIDA::FoundedItem slot = panel->FoundedItems().front();
    Engine::SceneObject* flown = treasures[0]->treasure->Owner();
    Tap(treasures[0]->Owner());
    EXPECT_TRUE(flown->ActiveSelf()) << "the found treasure shows above the grid";
    EXPECT_EQ(flown->GetComponent<Engine::UI::Canvas>()->SortingOrder(), 100);
    EXPECT_EQ(panel->FoundedItems().size(), 9u) << "the first free slot is taken";
    Seconds(0.9);
    EXPECT_TRUE(flown->ActiveSelf()) << "still flying";
    EXPECT_FALSE(slot.rect->ActiveSelf());
    // The flight takes 1 s: 0.9 s has passed in the air, and this 0.1 s with two spare frames
    // brings the landing.
    Seconds(0.1 + 2 * Frame);
    EXPECT_FALSE(flown->ActiveSelf()) << "landed";
    EXPECT_TRUE(slot.rect->ActiveSelf());
    EXPECT_EQ(slot.image->GetSprite().path, treasures[0]->treasureId + "_small.png");
    EXPECT_EQ(panel->Count(), 1);
    Tap(treasures[0]->Owner());
    // Long enough for a second flight to land, so a repeated find would show as a count of 2.
    Seconds(1.1);
    EXPECT_EQ(panel->Count(), 1) << "a treasure is found once";
    EXPECT_EQ(Manager()->NumOfMistakes(), 2);

    // The nine taps come without waits between them, so flights overlap. 0.9 s after the last tap
    // its treasure is still in the air, and the win must wait for it.
    for (size_t i = 1; i < treasures.size(); ++i) Tap(treasures[i]->Owner());
    Seconds(0.9);
    EXPECT_FALSE(Location(0)->IsComplete(LevelType::Memorize)) << "the tenth find still flies";
    Seconds(0.1 + 2 * Frame);
    EXPECT_EQ(panel->Count(), 10);
    EXPECT_TRUE(Location(0)->IsComplete(LevelType::Memorize));
    EXPECT_EQ(watcher->Heard(Qorv::Message::Victory), 1);
    EXPECT_EQ(Manager()->NumOfMistakes(), 2);
    ExpectNoErrorLines();
}

TEST_F(MemoryLevel, ABadAssetIsRefusedBeforeAnyCellIsMade) {
    auto text = [](const char* s) { return Engine::Value(std::string(s)); };
    struct Case {
        const char* name;
        int treasureCount;
        int height;
        Engine::ValueList treasures;
        std::string line;
    };
    const Engine::ValueList five{text("UI/Wumpe/Memory/apple"), text("UI/Wumpe/Memory/pear")};
    // Each case breaks one condition: 11 treasures against 10 slots, though 5 x 5 = 25 cells would
    // hold them; 10 treasures in 1 x 5 = 5 cells; and an empty picture list.
    const std::vector<Case> cases{
        {"more treasures than slot images", 11, 5, five, "the found row has 10 slot images for 11 treasures"},
        {"more treasures than cells", 10, 1, five, "a grid of 1 x 5 cannot hold 10 treasures"},
        {"no treasure picture", 10, 5, {}, "\"treasures\" holds no picture"},
    };
    Engine::SceneObject* games = Games();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied per case so that an error found below cannot come from the previous one.
        log.Clear();
        auto made = Qorv::ObjectTemplate::Load("UI/Wumpe/Levels/Level_Memorize")->Instantiate(*world, games);
        auto* panel = made->GetComponent<ItemLevelMemorize>();
        panel->treasureCount = c.treasureCount;
        Engine::ValueDict fields{{"type", Engine::Value(int64_t{3})},
                                 {"height", Engine::Value(int64_t{c.height})},
                                 {"width", Engine::Value(int64_t{5})},
                                 {"hiddenObjectTemplate", text("UI/Wumpe/Items/Memory/ItemHidden")},
                                 {"treasures", Engine::Value(c.treasures)}};
        auto asset = Qorv::ZIVIDA::LevelObjectBase::FromFields("wumpe/levels/test/Memorize", fields);
        panel->InitLevel(asset.get(), Location(0));
        EXPECT_FALSE(panel->Started());
        EXPECT_TRUE(panel->Items().empty()) << "no cell is made";
        EXPECT_TRUE(Reported("wumpe/levels/test/Memorize.json", c.line)) << c.line;
        world->Destroy(made);
        Step();
    }
    log.Clear();
}

} // namespace
} // namespace QorvKidsTest
