/*
 * Steps a world by hand and checks four effects: a line drawn from a scene object, a line that
 * follows a weapon's prepared path, an object shown while a button is held, and an alpha fade.
 * FakeWeapon is the sender: a test raises an event on it and then looks at what the subscribed
 * component did to scene objects. Components get their weapon reference after they are created, so
 * a Step comes before the first event. Lifetimes are checked by counting frames, with a second
 * written as 60 of them.
 */
#include "tests/content/ContentFixture.h"

#include "content/lines/Lines.h"
#include "content/lines/LocalLine.h"
#include "content/lines/ObjectActivator.h"
#include "content/lines/TransparencyShift.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/registry/StaticBehaviour.h"
#include "engine/ui/Image.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ContentTest {
namespace {

using namespace Qorv;
using Engine::LineRenderer;
using Engine::SceneObject;

constexpr glm::vec4 Blue{0.0f, 0.0f, 1.0f, 1.0f};

/// A weapon's stand-in: a sender whose subscribers hear what the test sends.
class FakeWeapon : public StaticBehaviour {};

class LinesTest : public ContentFixture {
protected:
    /// Root objects with the name that are not being destroyed.
    size_t Count(const std::string& name) const {
        size_t n = 0;
        // The conditional binds looser than &&, so a root adds 1 when both tests hold. Objects
        // already marked for destruction may still be in the root list and must not count as live
        // lines.
        for (const SceneObject* root : world.Roots()) n += root->Name() == name && !root->IsDestroying() ? 1 : 0;
        return n;
    }
    SceneObject* Gun() {
        SceneObject* gun = world.CreateObject("Gun");
        gun->SetLocalPosition(glm::vec3(1.0f, 2.0f, 3.0f));
        // A quarter turn about y carries +z onto +x. A line of length 5 from (1, 2, 3) must
        // therefore end at (6, 2, 3), which a line that ignored the rotation would miss.
        gun->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
        return gun;
    }
};

TEST_F(LinesTest, WithoutAnInstanceNothingIsDrawn) {
    // The class name is qualified because inside the fixture plain Lines is the function that
    // counts log lines.
    EXPECT_EQ(Qorv::Lines::Create(Gun(), Blue), nullptr);
    EXPECT_EQ(Lines("Lines: no instance to draw a line with"), 1u);
    EXPECT_EQ(Count("Line_Gun"), 0u);
    Create<Qorv::Lines>("Lines");
    // With an instance in place the call gets as far as the second refusal, a null source, which
    // has its own message.
    EXPECT_EQ(Qorv::Lines::Create(nullptr, Blue), nullptr);
    EXPECT_EQ(Lines("Lines: no transform to draw a line from"), 1u);
}

TEST_F(LinesTest, ALineRunsForwardWithFixedWidthsAndLastsAsLongAsAsked) {
    auto* service = Create<Qorv::Lines>("Lines");
    EXPECT_EQ(Qorv::Lines::Instance(), service);
    SceneObject* gun = Gun();
    struct Case {
        float time;
        bool stays;
    };
    // Zero and negative times both mean that the line stays; a positive time is its life in
    // seconds.
    for (const Case& c : {Case{0.0f, true}, Case{-1.0f, true}, Case{10.0f, false}}) {
        LineRenderer* line = Qorv::Lines::Create(gun, 5.0f, Blue, Blue, c.time, 1.0f, 1.0f);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->Owner()->Name(), "Line_Gun");
        EXPECT_EQ(line->Owner()->Parent(), nullptr);
        // The widths are expected at 0.03 and 0.01 although the call passes 1.0 for both of its
        // last arguments.
        EXPECT_FLOAT_EQ(line->StartWidth(), 0.03f);
        EXPECT_FLOAT_EQ(line->EndWidth(), 0.01f);
        EXPECT_TRUE(line->UseWorldSpace());
        ASSERT_EQ(line->PositionCount(), 2u);
        EXPECT_NEAR(glm::distance(line->GetPosition(0), glm::vec3(1.0f, 2.0f, 3.0f)), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::distance(line->GetPosition(1), glm::vec3(6.0f, 2.0f, 3.0f)), 0.0f, 1e-4f);
        // The line may be destroyed during the steps below, which would leave the raw pointer
        // dangling. The Ref reads as null instead, so it can be tested afterwards.
        Engine::Ref<LineRenderer> kept(line);
        // 662 frames are just over 11 seconds, past the 10 second life of the last case.
        Step(11 * 60 + 2);
        EXPECT_EQ(kept.Get() != nullptr, c.stays) << "time " << c.time;
    }
    // Destroying the owner must also clear the static instance, or later callers would reach a
    // dead service.
    world.DestroyImmediate(service->Owner());
    EXPECT_EQ(Qorv::Lines::Instance(), nullptr);
}

TEST_F(LinesTest, AShotDrawsARedLineOfTenSeconds) {
    auto* service = Create<Qorv::Lines>("Lines");
    SceneObject* gun = Gun();
    // A message other than WeaponUsed draws nothing, even with the same object as its parameter.
    service->Reaction(Message::Hit, MessageParameters(gun));
    EXPECT_EQ(Count("Line_Gun"), 0u);
    service->Reaction(Message::WeaponUsed, MessageParameters(gun));
    ASSERT_EQ(Count("Line_Gun"), 1u);
    // The life is bracketed: the line is still there after 540 frames (9 s) and gone after 660 (11
    // s).
    Step(9 * 60);
    EXPECT_EQ(Count("Line_Gun"), 1u);
    Step(2 * 60);
    EXPECT_EQ(Count("Line_Gun"), 0u);
}

TEST_F(LinesTest, AWeaponLineFollowsThePreparedPathAndHidesOnTheShot) {
    Create<Qorv::Lines>("Lines");
    auto* weapon = Create<FakeWeapon>("Weapon");
    SceneObject* gun = Gun();
    auto* local = gun->AddComponent<LocalLine>();
    local->weapon.Reset(weapon->Owner());
    Step();
    std::vector<glm::vec3> curve;
    for (int i = 0; i < 12; ++i) curve.emplace_back(static_cast<float>(i), static_cast<float>(i * i), 0.0f);
    // The 12-point curve comes first and the 2-point path second, so the same line has to shrink
    // and no old points may remain.
    for (const auto& points : {curve, std::vector<glm::vec3>{glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 4.0f)}}) {
        weapon->Event(Message::WeaponPrepared, MessageParameters(points));
        ASSERT_NE(local->Line(), nullptr);
        EXPECT_EQ(local->Line()->Positions(), points);
        EXPECT_TRUE(local->Line()->Owner()->ActiveSelf());
    }
    EXPECT_EQ(Count("Line_Gun"), 1u) << "one line at a time";
    // The shot hides the line's object but keeps the line, so Line() can still be read here. It
    // goes later, when its time runs out while hidden.
    weapon->Event(Message::WeaponUsed, MessageParameters());
    EXPECT_FALSE(local->Line()->Owner()->ActiveSelf());
    Step(11 * 60);
    EXPECT_EQ(local->Line(), nullptr) << "removed by its timer";
    // After the removal a new preparation has to build a fresh line rather than use the old one.
    weapon->Event(Message::WeaponPrepared, MessageParameters(curve));
    ASSERT_NE(local->Line(), nullptr);
    EXPECT_EQ(local->Line()->PositionCount(), 12u);
}

TEST_F(LinesTest, AnActivatorShowsItsObjectWhileFireOneIsHeld) {
    auto* weapon = Create<FakeWeapon>("Weapon");
    auto* activator = Create<EFFECTS::ObjectActivator>("Flame");
    activator->weaponBehavior.Reset(weapon->Owner());
    Step();
    EXPECT_FALSE(activator->Owner()->ActiveSelf()) << "it starts hidden";
    struct Case {
        MessageParameters parameters;
        bool shown;
    };
    // The cases run in order on one activator, so each starts from the state the last one left.
    // Fire2 Down comes while the object is hidden and Fire2 Up while it is shown: neither may
    // change it, and neither may empty parameters.
    const Case cases[] = {
        {MessageParameters(ButtonKey::Fire1, ButtonMode::Down), true},
        {MessageParameters(ButtonKey::Fire1, ButtonMode::Press), true},
        {MessageParameters(ButtonKey::Fire1, ButtonMode::Up), false},
        {MessageParameters(ButtonKey::Fire2, ButtonMode::Down), false},
        {MessageParameters(ButtonKey::Fire1, ButtonMode::Down), true},
        {MessageParameters(ButtonKey::Fire2, ButtonMode::Up), true},
        {MessageParameters(), true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        weapon->Event(Message::Button, cases[i].parameters);
        EXPECT_EQ(activator->Owner()->ActiveSelf(), cases[i].shown) << "case " << i;
    }
    // These parameters would hide the object in a Button message, so staying shown means that the
    // message kind is checked too.
    weapon->Event(Message::Axis, MessageParameters(ButtonKey::Fire1, ButtonMode::Up));
    EXPECT_TRUE(activator->Owner()->ActiveSelf());
}

TEST_F(LinesTest, AFadeLowersTheAlphaEachFrameAndThenRemovesTheObject) {
    Step();
    SceneObject* item = world.CreateObject("Item");
    auto* own = item->AddComponent<Engine::UI::Image>();
    own->SetColor(glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    SceneObject* child = world.CreateObject("Shadow", item);
    // The child is inactive, yet its image must fade in step with the parent's.
    child->SetActive(false);
    auto* inner = child->AddComponent<Engine::UI::Image>();
    Engine::Ref<SceneObject> kept(item);
    item->AddComponent<TransparencyShift>();
    // The first step ran as the fade was created.
    EXPECT_NEAR(own->GetColor().a, 1.0f - 1.0f / 15.0f, 1e-5f);
    // Each frame takes 1/15 off, so frame 14 leaves 1/15 and frame 15 would reach zero. The loop
    // stops before that because the images go with the object.
    for (int frame = 2; frame <= 14; ++frame) {
        Step();
        EXPECT_NEAR(own->GetColor().a, 1.0f - static_cast<float>(frame) / 15.0f, 1e-4f) << "frame " << frame;
        EXPECT_FLOAT_EQ(inner->GetColor().a, own->GetColor().a);
    }
    EXPECT_FLOAT_EQ(own->GetColor().r, 0.2f);
    EXPECT_FLOAT_EQ(own->GetColor().b, 0.6f);
    Step(3);
    EXPECT_EQ(kept.Get(), nullptr);
}

TEST_F(LinesTest, AFadeWithoutRemovalLeavesTheObjectTransparent) {
    auto* host = Create<FakeWeapon>("Host");
    Step();
    SceneObject* keep = world.CreateObject("Keep");
    auto* image = keep->AddComponent<Engine::UI::Image>();
    auto* fader = host->Owner()->AddComponent<TransparencyShift>();
    // The fader sits on another object than the one it fades, and the null entry in the list must
    // be skipped.
    fader->Shift(std::vector<SceneObject*>{keep, nullptr}, 0.1f, false);
    Step(30);
    ASSERT_EQ(Count("Keep"), 1u);
    // Thirty frames go by, and alpha must rest at exactly 0 rather than run below it.
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);
}

} // namespace
} // namespace ContentTest
