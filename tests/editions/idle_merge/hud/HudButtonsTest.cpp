// The buttons of the board's HUD, through the pointer: the quick buy (the ship of the level
// settings, its price, whether it can be pressed, the caption of a full board) and the drop target
// that takes a ship off the board.

#include "tests/editions/idle_merge/hud/HudScreenFixture.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/bus/MessageParameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace QorvHudTest;
using QorvBoardTest::Box;
using QorvBoardTest::Free;
using QorvBoardTest::Holds;
using QorvBoardTest::Ship;

// ---- quick buy ----

class QuickBuy : public HudScreen {
protected:
    ButtonFastBuyUnitTessarks* Button() { return Find<ButtonFastBuyUnitTessarks>(); }
    bool Pressable() { return Button()->button->IsInteractable(); }
    void Press() { TapOn(Button()->Owner()); StepFor(0.2); }
    bool CaptionUp() { return Button()->noSlotsCaptionPanel->ActiveSelf(); }
};

TEST_F(QuickBuy, ItBuysTheShipOnOfferOnlyWhileItCanBePaidAndABoardSlotIsFree) {
    struct Case {
        const char* name;
        double gold;
        std::vector<Holds> board;
        bool pressable;
        bool buys;
        bool caption;
    };
    const std::vector<Holds> full{Ship(1), Ship(2), Box(1), Ship(4)};
    const std::vector<Holds> room{Ship(2), Free(), Free(), Free()};
    for (const Case& c : {Case{"affordable", ShipPrice(1), room, true, true, false},
                          Case{"short of gold", ShipPrice(1) - 1.0, room, false, false, false},
                          Case{"no free slot", ShipPrice(1), full, true, false, true}}) {
        SCOPED_TRACE(c.name);
        gold->SetValue(c.gold);
        OpenHud(c.board);
        ASSERT_NE(Button(), nullptr);
        EXPECT_EQ(Button()->level->GetText(), "1");
        EXPECT_EQ(Button()->price->GetText(), ExtensionMethods::ToFormatNumber(ShipPrice(1)));
        EXPECT_EQ(Pressable(), c.pressable);
        EXPECT_FALSE(CaptionUp());

        Press();
        const std::vector<MessageParameters> buys = Buys();
        ASSERT_EQ(buys.size(), c.buys ? 1u : 0u);
        if (c.buys) {
            EXPECT_EQ(ExtensionMethods::Get<ReferenceType>(buys[0], 0), ReferenceType::Units);
            EXPECT_EQ(ExtensionMethods::Get<std::string>(buys[0], 0), QorvEditionTest::ShipId(1));
            EXPECT_TRUE(ExtensionMethods::Get<bool>(buys[0], 0)) << "a quick buy lands as an open ship";
        }
        EXPECT_EQ(CaptionUp(), c.caption);
        EXPECT_EQ(gold->Value(), c.gold) << "the button pays nothing itself";

        world.Destroy(canvas);
        Step();
        heard.received.clear();
    }
}

TEST_F(QuickBuy, TheNoSlotCaptionStaysTwoSecondsFromTheLastTry) {
    gold->SetValue(ShipPrice(1));
    OpenHud({Ship(1), Ship(2), Ship(3), Ship(4)});
    Press();
    ASSERT_TRUE(CaptionUp());
    StepFor(1.0);
    Press(); // 1.2 s after the first: the two seconds start again
    StepFor(1.5);
    EXPECT_TRUE(CaptionUp());
    StepFor(0.5);
    EXPECT_FALSE(CaptionUp());
    EXPECT_TRUE(Buys().empty());

    // A caption cut short by hiding the HUD does not come back up with it.
    Press();
    ASSERT_TRUE(CaptionUp());
    hud->SetActive(false);
    Step();
    hud->SetActive(true);
    StepFor(3.0);
    EXPECT_FALSE(CaptionUp());
}

TEST_F(QuickBuy, GoldReachingThePriceMakesItPressable) {
    gold->SetValue(ShipPrice(1) - 1.0);
    OpenHud({Free(), Free(), Free(), Free()});
    EXPECT_FALSE(Pressable());
    gold->Increment(1.0);
    Step();
    EXPECT_TRUE(Pressable());
}

TEST_F(QuickBuy, TheLevelSettingsOfTheShipsOwnedChooseTheShip) {
    struct Stage {
        std::vector<int64_t> ownedNow;
        int64_t offered;
    };
    gold->SetValue(ShipPrice(2));
    OpenHud({Free(), Free(), Free(), Free()});
    // The settings of the highest level owned without a gap from the first: level 3 sells level 2,
    // and a level owned out of turn counts only once the gap is closed.
    for (const Stage& step : {Stage{{}, 1}, Stage{{1, 3}, 1}, Stage{{2}, 2}}) {
        SCOPED_TRACE(testing::PrintToString(step.ownedNow));
        for (int64_t level : step.ownedNow) Own({level});
        Step();
        ASSERT_NE(Button()->CurrentFastBuyUnit(), nullptr);
        EXPECT_EQ(Button()->CurrentFastBuyUnit()->ReferenceId(), QorvEditionTest::ShipId(step.offered));
        EXPECT_EQ(Button()->level->GetText(), std::to_string(step.offered));
        EXPECT_EQ(Button()->price->GetText(), ExtensionMethods::ToFormatNumber(ShipPrice(step.offered)));
        EXPECT_TRUE(Pressable());
    }
    Press();
    ASSERT_EQ(Buys().size(), 1u);
    EXPECT_EQ(ExtensionMethods::Get<std::string>(Buys()[0], 0), QorvEditionTest::ShipId(2));
}

// ---- taking a ship off the board ----

TEST_F(HudScreen, AShipDroppedOnTheRemoveButtonLeavesTheBoardWithoutPayingBack) {
    gold->SetValue(500.0);
    OpenHud({Ship(3), Free(), Free(), Free()});
    SceneObject* button = Find<ButtonRemoveUnitTessarks>()->Owner();
    const glm::vec2 target = Centre(button);

    // The player's only ship.
    DragTo(0, target);
    EXPECT_TRUE(Slot(0).UnitId().empty());
    EXPECT_EQ(Slot(0).State(), UnitState::Hidden);
    EXPECT_EQ(Count(Played(), 16), 1u) << "the remove sound";
    ASSERT_EQ(Count(effects->played, 16), 1u) << "the remove effect";
    const glm::vec3 at = effects->positions[std::find(effects->played.begin(), effects->played.end(), 16) - effects->played.begin()];
    EXPECT_EQ(at, button->Position());
    EXPECT_EQ(gold->Value(), 500.0);
    Step();
    EXPECT_EQ(Tile(0), nullptr) << "the cell shows the free slot";
}

TEST_F(HudScreen, OnlyAShipTakesTheRemoveButton) {
    OpenHud({Ship(1), Box(2), Free(), Free()});
    const glm::vec2 target = Centre(Find<ButtonRemoveUnitTessarks>()->Owner());
    // A closed box is not dragged; a ship let go beside the button stays.
    DragTo(1, target);
    DragTo(0, target + glm::vec2(0.0f, 400.0f));
    EXPECT_EQ(At(0).level, 1);
    EXPECT_EQ(At(1).level, 2);
    EXPECT_EQ(At(1).state, UnitState::Hidden);
    EXPECT_EQ(Count(Played(), 16), 0u);
}

} // namespace
