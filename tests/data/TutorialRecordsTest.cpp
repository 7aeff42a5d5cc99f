/*
 * Checks the designer data of tutorials: the defaults of a step, the lookup of steps by number,
 * and how a tutorial holds its steps. Designer and Dict turn JSON text into typed records, which
 * are then read through their getters. A step's "order" is its key in ItemsByLevel(), and that
 * lookup has to follow the list when the list is replaced. Steps can be read from a tutorial but
 * are left out when it is serialized.
 */
#include "DataFixture.h"

#include "data/reference/ReferenceTutorials.h"
#include "engine/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qorv;
using Engine::LogCapture;
using Engine::ValueDict;
using QorvDataTest::Designer;
using QorvDataTest::Dict;

namespace {

TEST(TutorialRecords, AStepWithoutDesignerValuesHoldsTheDefaults) {
    ReferenceTutorialSteps steps;
    ValueDict json = Dict(R"({"id": "steps.0", "order": 4, "type": 13})");
    // The id and order in this JSON don't reach the step: Id() is expected empty and Level() -1
    // below, just as for the step made from no fields at all.
    std::shared_ptr<IReference> fromJson = steps.CreateItem(&json);
    std::shared_ptr<ReferenceTutorialStep> fromFields = Designer<ReferenceTutorialStep>(ValueDict{});
    // Both ways of making a step go through the same checks. The dynamic_cast gives null if
    // CreateItem returned another type, which the ASSERT then catches.
    for (const ReferenceTutorialStep* step :
         {dynamic_cast<const ReferenceTutorialStep*>(fromJson.get()), static_cast<const ReferenceTutorialStep*>(fromFields.get())}) {
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->Id(), "");
        EXPECT_EQ(step->Level(), -1);
        EXPECT_EQ(step->Item(), "");
        EXPECT_EQ(step->Message(), Message::None);
        EXPECT_EQ(step->Count(), 1);
        EXPECT_EQ(step->Scale(), 1.0f);
        EXPECT_EQ(step->StepToSave(), -1);
        EXPECT_TRUE(step->ShowHand());
        // One expectation covers five flags, since the chain is false only when all of them are.
        EXPECT_FALSE(step->GetCase() || step->FindUnit() || step->FindBox() || step->Merge() || step->PutIntoWay());
    }
}

TEST(TutorialRecords, StepsAreFoundByTheirNumber) {
    auto steps = Designer<ReferenceTutorialSteps>(Dict(R"({"items": [
        {"order": 3, "count": 1}, {"order": 10, "count": 2}, {"order": 3, "count": 5}]})"));
    const auto& byLevel = steps->ItemsByLevel();
    // Three items give two entries, because order 3 occurs twice and the second replaces the
    // first.
    ASSERT_EQ(byLevel.size(), 2u);
    EXPECT_EQ(byLevel.at(3)->Count(), 5) << "the later step of a number wins";
    EXPECT_EQ(byLevel.at(10)->Count(), 2);
    EXPECT_EQ(byLevel.count(0), 0u);
    EXPECT_EQ(byLevel.count(4), 0u);

    // A new list is looked up anew.
    steps->SetList({Designer<ReferenceTutorialStep>(Dict(R"({"order": 0})"))});
    // The lookup is asked for again instead of reusing byLevel, which was taken before the list
    // changed. Number 0 is a real key here, not a sign of a missing order.
    EXPECT_EQ(steps->ItemsByLevel().size(), 1u);
    EXPECT_EQ(steps->ItemsByLevel().count(0), 1u);
}

TEST(TutorialRecords, ATutorialCarriesItsStepsAsDesignerDataOnly) {
    auto tutorials = Designer<ReferenceTutorials>(Dict(R"({"items": [{"id": "tutorials.main", "type": 14,
        "steps": {"items": [
            {"order": 0, "message": 171, "count": 2, "item": "Base/Board"},
            {"order": 1, "scale": 0.0, "findUnit": true, "stepToSave": 0, "showHand": false}]}}]})"));
    ReferenceTutorial* main = tutorials->GetRef<ReferenceTutorial>("tutorials.main");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(tutorials->Type(), ReferenceType::Tutorials);
    const auto& steps = main->Steps().ItemsByLevel();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps.at(0)->Message(), Message::MergeUnit);
    EXPECT_EQ(steps.at(0)->Count(), 2);
    EXPECT_EQ(steps.at(0)->Item(), "Base/Board");
    // A written zero must survive: 0.0 is not replaced by the default scale of 1, nor step 0 by
    // the default -1.
    EXPECT_EQ(steps.at(1)->Scale(), 0.0f);
    EXPECT_TRUE(steps.at(1)->FindUnit());
    EXPECT_EQ(steps.at(1)->StepToSave(), 0);
    EXPECT_FALSE(steps.at(1)->ShowHand());

    ValueDict json = main->Serialize();
    std::vector<std::string> keys;
    for (const auto& [key, value] : json) keys.push_back(key);
    // "steps" is absent from the output, and the vector comparison fixes the order of the
    // remaining keys as well.
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "order", "type"}));

    // A tutorial merged from JSON reads its base keys.
    LogCapture log;
    // Update gets the dictionary of a single record, not an "items" list; its id is new, so the
    // record is added beside tutorials.main.
    tutorials->Update(Dict(R"({"id": "tutorials.extra", "order": 2, "type": 14})"));
    ReferenceTutorial* extra = tutorials->GetRef<ReferenceTutorial>("tutorials.extra");
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->Order(), 2);
    EXPECT_TRUE(extra->Steps().Items().empty());
}

} // namespace
