// The main menu: the build button with the next grade's cost or the missing gold, the build paid
// once per grade up to the last, the round's start and the daily bonus offered by the day rule.

#include "tests/editions/minor/tower/ZindleScene.h"

#include "data/player/DataLong.h"
#include "data/player/DataResource.h"
#include "editions/minor/tower/DataTowerZindle.h"
#include "editions/minor/tower/TowerParts.h"
#include "content/SpriteAsset.h"
#include "editions/minor/tower/DataSeason.h"
#include "editions/minor/tower/DataUnitZindle.h"

using namespace Qorv;
using QorvTowerTest::ZindleScene;

namespace {

class ZindleMainMenu : public ZindleScene {
protected:
    void SetUp() override {
        Start();
        // A new player is offered the daily bonus first.
        Request({Page::Base});
    }
};

TEST_F(ZindleMainMenu, ANewPlayerStartsOnTheDailyBonusOverTheMenuWithoutErrors) {
    Restart();
    EXPECT_EQ(CurrentPage(), Page::DailyBonus);
    EXPECT_TRUE(Shown("DailyBonus"));
    EXPECT_EQ(UnexpectedErrors({"Roulette rewards"}), std::vector<std::string>{});
    Request({Page::Base});
    EXPECT_TRUE(Shown("MainMenu"));
    EXPECT_FALSE(Shown("DailyBonus"));
}

TEST_F(ZindleMainMenu, TheBuildButtonShowsTheCostOrTheMissingGold) {
    // The grades cost 60, 120, 240, 480 and 900 gold.
    const struct {
        const char* name;
        int64_t level;
        double gold;
        bool button;
        const char* text;
    } cases[] = {
        {"no gold", 0, 0.0, false, "60"},
        {"gold exactly the price", 0, 60.0, true, "60"},
        {"a little short of the third grade", 2, 200.5, false, "39.5"},
        {"the last grade", 4, 1000.0, true, "900"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tower().SetLevel(c.level);
        Gold().Set(c.gold);
        EXPECT_EQ(Shown("Build"), c.button);
        EXPECT_EQ(Shown("NeedGold"), !c.button);
        EXPECT_EQ(TextOf(At(c.button ? "Build" : "NeedGold", c.button ? "Cost/Amount" : "Missing/Amount")), c.text);
    }
}

TEST_F(ZindleMainMenu, BuildingEveryGradeHidesTheButton) {
    Gold().Set(60.0 + 120.0 + 240.0 + 480.0 + 900.0 + 7.0);
    for (int grade = 0; grade < 5; ++grade) {
        SCOPED_TRACE(grade);
        Press(Named("Build"));
        EXPECT_EQ(Tower().Level(), grade + 1);
    }
    EXPECT_DOUBLE_EQ(Gold().Value(), 7.0);
    EXPECT_FALSE(Shown("Build"));
    EXPECT_FALSE(Shown("NeedGold"));
    EXPECT_TRUE(Tower().Max());
}

TEST_F(ZindleMainMenu, PlayStartsTheRound) {
    Tap(Named("Play"));
    // The round hears it through the router; the menu stays until the round asks for its page.
    EXPECT_EQ(HeardCount(Message::ToBattle), 1u);
}

TEST_F(ZindleMainMenu, TheDailyBonusIsOfferedByTheDayRule) {
    const int64_t today = TowerParts::LocalDate(Noon);
    const struct {
        const char* name;
        int64_t stored;
        bool offered;
    } cases[] = {{"collected today", today, false}, {"collected yesterday", today - 1, true}, {"never", 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Long("longs.daily.days").Set(c.stored);
        heard.clear();
        ToUI(Message::UpdateDaily);
        Step(2);
        EXPECT_EQ(CurrentPage(), c.offered ? Page::DailyBonus : Page::Base);
        Request({Page::Base});
    }
}

} // namespace

namespace {

// Every picture the edition's designer data names loads.
TEST_F(ZindleMainMenu, TheDesignerDataNamesOnlyPicturesThatLoad) {
    std::vector<std::string> missing;
    std::vector<std::string> named;
    for (DataUnitZindle* skin : profile->Units().Records()) {
        named.push_back(skin->Reference()->Icon());
        named.push_back(skin->Reference()->unitSprite);
    }
    for (DataSeason* season : profile->Seasons().Records()) named.push_back(season->Reference()->Icon());
    named.push_back(Tower().Reference()->Icon());
    for (const std::string& path : named)
        if (path.empty() || !SpriteAsset::Load(path)) missing.push_back(path.empty() ? "<none named>" : path);
    EXPECT_EQ(missing, std::vector<std::string>{});
}

} // namespace
