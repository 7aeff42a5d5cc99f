// The board's HUD in the shipped start scene: the base page brings it with the board, it shows a
// new player's gold and income, the random bonuses stay hidden, and the quick buy puts a ship on
// the board through the in-game shop, without an error line.

#include "tests/editions/idle_merge/ShippedSceneFixture.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/contracts/IUI.h"
#include "core/utilities/ObjectUtilities.h"
#include "data/player/DataResource.h"
#include "data/player/DataResources.h"
#include "data/reference/ReferenceTutorialStep.h"
#include "editions/idle_merge/hud/ButtonFastBuyUnitTessarks.h"
#include "editions/idle_merge/hud/FeatureChecker.h"
#include "editions/idle_merge/hud/PanelGold.h"
#include "editions/idle_merge/hud/TimeBonusChecker.h"
#include "editions/idle_merge/board/PanelSlots.h"
#include "editions/idle_merge/tutorial/PanelTutorial.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/UnitState.h"
#include "engine/effects/ParticleSystem.h"

#include <string>

namespace {

using namespace Qorv;

class HudInTheShippedScene : public QorvShippedTest::ShippedScene {};

TEST_F(HudInTheShippedScene, TheBasePageBringsTheHudAndItsQuickBuyLandsAShip) {
    ASSERT_NO_FATAL_FAILURE(Start());
    MainTutorial().SetIsCompleted(true);
    auto* gold = profile->GetDatas<DataResources>(ReferenceType::Resources)->GetItem<DataResource>("resources.gold");
    ASSERT_NE(gold, nullptr);
    gold->Set(100000.0);

    RequestPage(MessageParameters(Page::Base));
    Step(2);
    PanelGold* counter = Find<PanelGold>();
    ASSERT_NE(counter, nullptr) << "the base part holds the HUD";
    EXPECT_EQ(counter->value->GetText(), ExtensionMethods::ToFormatNumber(100000.0));
    EXPECT_EQ(counter->delta->GetText(), "0/" + ExtensionMethods::Translate("label_sec"));
    EXPECT_EQ(Find<TimeBonusChecker>()->Effect() != nullptr, true) << "the boost effect is made";
    FeatureChecker* gate = Find<FeatureChecker>();
    ASSERT_NE(gate, nullptr);
    EXPECT_FALSE(gate->gameObjectActivate->ActiveSelf()) << "a new player has no random bonuses yet";

    // Every tutorial step that points at a screen object finds it under the UI root; a step
    // that sends a ship to the track finds the track's drop point.
    auto* ui = ExtensionsBase::Instance<IUI>(StaticType::UI);
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->Root(), nullptr);
    for (const auto& record : MainTutorial().Reference()->Steps().Items()) {
        const auto* step = dynamic_cast<const ReferenceTutorialStep*>(record.get());
        if (step && step->PutIntoWay()) {
            EXPECT_NE(ExtensionMethods::FindRecursively(ui->Root(), PanelTutorial::TutorialArrowName), nullptr)
                << step->Id();
        }
        if (!step || step->Item().empty()) continue;
        EXPECT_NE(ui->Root()->Find(step->Item()), nullptr) << step->Id() << " names " << step->Item();
    }

    ButtonFastBuyUnitTessarks* quickBuy = Find<ButtonFastBuyUnitTessarks>();
    ASSERT_NE(quickBuy, nullptr);
    ASSERT_TRUE(quickBuy->button->IsInteractable());
    Click(quickBuy->Owner());
    Step(29);

    DataSlots& board = profile->Slots();
    size_t openShips = 0;
    for (size_t i = 0; i < board.Items().size(); ++i)
        if (board.Slot(i)->UnitId() == "units.ship001" && board.Slot(i)->State() == UnitState::Normal) ++openShips;
    EXPECT_EQ(openShips, 1u) << "a quick buy lands as an open ship";
    EXPECT_LT(gold->Value(), 100000.0);
    Step(30);
    EXPECT_EQ(counter->value->GetText(), ExtensionMethods::ToFormatNumber(gold->Value()));
}

} // namespace
