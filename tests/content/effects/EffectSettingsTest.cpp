/*
 * Tests a table of effect rows that sits on one scene object and turns effect requests into plays
 * on the effects service. A request comes in through Reaction or a direct Play, the table finds
 * the row of its target, and a recording double standing in for the service notes the id, object
 * and parenting flag. Plays empties the record of plays at objects, so an expectation sees just
 * what happened since the last call; tests that need the flag read the record before it is
 * emptied.
 */
#include "tests/core/CoreFixture.h"
#include "tests/core/Doubles.h"

#include "content/effects/EffectSettings.h"
#include "core/types/EffectTarget.h"
#include "core/contracts/IEffectSettings.h"
#include "core/bus/Message.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace ContentTest {
namespace {

using namespace Qorv;
using Engine::Ref;
using Engine::SceneObject;

EffectSetting Row(EffectTarget target, int id, std::vector<Ref<SceneObject>> points = {}, bool setParent = false) {
    EffectSetting row(target, id, std::move(points));
    row.setParent = setParent;
    return row;
}

class PerObjectEffects : public QorvTest::CoreFixture {
protected:
    void SetUp() override {
        effects = Create<Testing::RecordingEffects>("Effects");
        muzzle = world.CreateObject("Muzzle");
        barrel = world.CreateObject("Barrel");
        table = Create<EffectSettings>("Rifle");
        // Hit has two rows, ids 3 and 4, so a lookup has to choose between them. Kill and PickUp
        // have no row, which the checks for unanswered targets rely on.
        table->settings = {Row(EffectTarget::Shot, 1, {muzzle, barrel}, true), Row(EffectTarget::Destroy, 2),
                           Row(EffectTarget::Hit, 3), Row(EffectTarget::Hit, 4)};
    }
    // The plays at objects since the last call: effect id and object name.
    std::vector<std::pair<int, std::string>> Plays() {
        std::vector<std::pair<int, std::string>> out;
        // The parenting flag is dropped here, and an entry without an object is written as "-"
        // instead of being dereferenced.
        for (const auto& [id, at, setParent] : effects->objectPlays) out.emplace_back(id, at ? at->Name() : "-");
        effects->objectPlays.clear();
        return out;
    }

    Testing::RecordingEffects* effects = nullptr;
    EffectSettings* table = nullptr;
    SceneObject* muzzle = nullptr;
    SceneObject* barrel = nullptr;
};

using Played = std::vector<std::pair<int, std::string>>;

TEST_F(PerObjectEffects, ARequestPlaysAtItsObjectOnceOrAtEachPointOfTheRow) {
    SceneObject* target = world.CreateObject("Target");
    // The object named in the request takes precedence over the row's two points: one play, not
    // three.
    table->Reaction(Message::EffectRequest, {EffectTarget::Shot, target});
    EXPECT_EQ(Plays(), (Played{{1, "Target"}}));

    table->Reaction(Message::EffectRequest, {EffectTarget::Shot});
    EXPECT_EQ(Plays(), (Played{{1, "Muzzle"}, {1, "Barrel"}}));
    // A destroyed point is skipped.
    world.DestroyImmediate(barrel);
    table->Reaction(Message::EffectRequest, {EffectTarget::Shot});
    EXPECT_EQ(Plays(), (Played{{1, "Muzzle"}}));

    // A row without points plays at the table's own object; of two rows for Hit the later counts.
    table->Reaction(Message::EffectRequest, {EffectTarget::Destroy});
    table->Reaction(Message::EffectRequest, {EffectTarget::Hit});
    EXPECT_EQ(Plays(), (Played{{2, "Rifle"}, {4, "Rifle"}}));

    // Targets without a row and other messages play nothing.
    table->Reaction(Message::EffectRequest, {EffectTarget::PickUp, target});
    table->Reaction(Message::Shot, {EffectTarget::Shot, target});
    EXPECT_TRUE(Plays().empty());
    EXPECT_EQ(table->Description(), "[EffectSettings] Rifle");
}

TEST_F(PerObjectEffects, TheSetParentFlagOfTheRowGoesWithEveryPlay) {
    table->Reaction(Message::EffectRequest, {EffectTarget::Shot});
    table->Reaction(Message::EffectRequest, {EffectTarget::Destroy, muzzle});
    // The Shot row gives two plays, one for each point, and the Destroy request one, so entries 0
    // and 1 carry the flag and entry 2 does not.
    ASSERT_EQ(effects->objectPlays.size(), 3u);
    EXPECT_TRUE(std::get<2>(effects->objectPlays[0]));
    EXPECT_TRUE(std::get<2>(effects->objectPlays[1]));
    EXPECT_FALSE(std::get<2>(effects->objectPlays[2]));
}

TEST_F(PerObjectEffects, SetEffectChangesOrReplacesARowAndPlayAtAPointUsesTheService) {
    IEffectSettings& settings = *table;
    const glm::quat turned = glm::angleAxis(1.0f, glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(settings.Play(EffectTarget::Kill, glm::vec3(1.0f), turned), nullptr);
    EXPECT_TRUE(effects->plays.empty());

    // The double returns this object from its next play, which shows that the table passes the
    // service's result through to its caller.
    effects->result.Reset(muzzle);
    EXPECT_EQ(settings.Play(EffectTarget::Destroy, glm::vec3(1.0f), turned), muzzle);
    ASSERT_EQ(effects->plays.size(), 1u);
    EXPECT_EQ(effects->plays[0].id, 2);
    EXPECT_EQ(effects->plays[0].position, glm::vec3(1.0f));

    settings.SetEffect(EffectTarget::Destroy, 7);
    settings.SetEffect(EffectTarget::Kill, 8); // no row: nothing
    settings.Play(EffectTarget::Destroy, glm::vec3(0.0f), turned);
    // The record of plays at a point is not emptied in between: 2 is from before the change of the
    // row, 7 from after it.
    EXPECT_EQ(effects->Ids(), (std::vector<int>{2, 7}));
    EXPECT_EQ(settings.Play(EffectTarget::Kill, glm::vec3(0.0f), turned), nullptr);

    // A row stored with no points plays only where a request names an object.
    table->SetEffect(EffectTarget::Shot, 0, {});
    // The Destroy row of the fixture falls back to the table's own object; this one does not. Its
    // id 0 is still a playable id, as the request with an object shows.
    table->Reaction(Message::EffectRequest, {EffectTarget::Shot});
    EXPECT_TRUE(Plays().empty());
    table->Reaction(Message::EffectRequest, {EffectTarget::Shot, barrel});
    ASSERT_EQ(effects->objectPlays.size(), 1u);
    EXPECT_FALSE(std::get<2>(effects->objectPlays[0])); // it does not parent the effect
    EXPECT_EQ(Plays(), (Played{{0, "Barrel"}}));
}

TEST_F(PerObjectEffects, WithoutTheServiceNothingPlays) {
    // The component goes with its object, so the effects pointer must not be used below this line.
    world.DestroyImmediate(effects->Owner());
    EXPECT_EQ(table->Play(EffectTarget::Destroy, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), nullptr);
    table->Reaction(Message::EffectRequest, {EffectTarget::Shot});
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

} // namespace
} // namespace ContentTest
