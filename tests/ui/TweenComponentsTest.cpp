/*
 * Checks tweens attached to scene objects by running simulated frames and reading back scales,
 * end-event counts and log entries. Shown attaches a behaviour to a hidden object, fills its
 * fields and then shows it, while PulseOf supplies the short scale pulse that the end-event tests
 * count. Animation advances through Step, so the frame counts decide what an expectation sees.
 * Hiding an object must stop its motion, and for the pops it must also bring the start scale back.
 */
#include "tests/ui/UiTestFixture.h"

#include "engine/ComponentRegistry.h"
#include "ui/UIComponents.h"
#include "ui/tweens/PopOnEnable.h"
#include "ui/tweens/PopOnShow.h"
#include "ui/tweens/TweenBehaviour.h"
#include "ui/tweens/TweenExtensions.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace QorvUiTest {

using namespace Qorv::UI;
using Engine::LogLevel;

class TweenComponentsTest : public UiFrameworkTest {
protected:
    void SetUp() override { Tweens(); }

    /// An object whose behaviour of type T is added while the object is inactive, so that set
    /// sets its fields before its creation hook; then the object is shown.
    template <class T>
    T* Shown(const std::string& name, const std::function<void(T&)>& set) {
        SceneObject* object = Object(name);
        // On an active object AddComponent would run the creation hook at once, while the fields
        // still hold their defaults.
        object->SetActive(false);
        T* behaviour = object->AddComponent<T>();
        set(*behaviour);
        object->SetActive(true);
        return behaviour;
    }

    // With the default of -1 the pulse goes on until it is stopped; a count of 2 gives exactly two
    // end events. A time of 0.05 s is about three frames, going by the nine frames for 0.15 s
    // noted further down.
    static std::shared_ptr<TweenScale> PulseOf(SceneObject* target, int cycles = -1) {
        auto record = std::make_shared<TweenScale>();
        record->use = true;
        record->transform = target;
        record->time = 0.05f;
        record->cycles = cycles;
        record->targetValue = glm::vec3(1.2f);
        return record;
    }
};

TEST_F(TweenComponentsTest, ATweenBehaviourPlaysWhileShownAndStopsWhenHidden) {
    int ends = 0;
    TweenBehaviour* behaviour = Shown<TweenBehaviour>("Badge", [&](TweenBehaviour& b) {
        b.tweenScale = PulseOf(b.Owner());
        b.OnEndTween.Add([&] { ++ends; });
    });
    SceneObject* badge = behaviour->Owner();
    Step(80);
    const int firstShowing = ends;
    // At least four ends are needed for the last check to mean something: a handler attached twice
    // would turn 4 ends into 8, far outside the tolerance of 1.
    EXPECT_GT(firstShowing, 3);
    badge->SetActive(false);
    Step(30);
    EXPECT_EQ(ends, firstShowing);
    // This takes whatever scale the hiding left, not necessarily the rest scale; the point is that
    // it no longer changes.
    const glm::vec3 settled = badge->LocalScale();
    Step(30);
    EXPECT_EQ(badge->LocalScale(), settled);
    // Shown again it pulses again, and each end reaches it once, not once per showing.
    badge->SetActive(true);
    Step();
    EXPECT_NE(badge->LocalScale(), settled);
    // With the single frame before it this makes 80 frames, as long as the first showing, so the
    // two counts can be compared.
    Step(79);
    EXPECT_NEAR(ends - firstShowing, firstShowing, 1);
}

TEST_F(TweenComponentsTest, WithoutTweenOnStartNothingStartsButLaterTweensStillReportTheirEnds) {
    int ends = 0;
    TweenBehaviour* behaviour = Shown<TweenBehaviour>("Badge", [&](TweenBehaviour& b) {
        b.tweenOnStart = false;
        b.tweenScale = PulseOf(b.Owner(), 2);
        b.OnEndTween.Add([&] { ++ends; });
    });
    Step(30);
    EXPECT_EQ(behaviour->Owner()->LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(ends, 0);
    // Started by hand, the two cycles report one end each; the 60 frames leave time for a third
    // end that must not come.
    behaviour->Tween();
    Step(60);
    EXPECT_EQ(ends, 2);
}

TEST_F(TweenComponentsTest, ARecordInUseWithoutATargetIsReportedAndOneNotInUseIsSkipped) {
    auto unused = std::make_shared<TweenPosition>();
    Shown<TweenBehaviour>("Badge", [&](TweenBehaviour& b) {
        b.tweenScale = std::make_shared<TweenScale>();
        b.tweenScale->use = true;
        b.tweenScale->id = "badge";
        b.tweenPosition = unused;
        b.tweenColor = std::make_shared<TweenColor>();
    });
    EXPECT_TRUE(log.Contains("Transform is null! Id Script is badge", LogLevel::Error));
    EXPECT_TRUE(log.Contains("'Badge' can't start tweenScale", LogLevel::Error));
    // The one bad record gives two errors, its own with the record's id and the behaviour's with
    // the object and field names. A third would mean that a record not in use had been tried,
    // since those have no target either.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    const auto& entries = log.Entries();
    EXPECT_EQ(entries.back().context, "Badge");
}

TEST_F(TweenComponentsTest, UnnamedScaleRecordsTakeTheNextIdsInTheOrderTheyFirstPlay) {
    SceneObject* target = Object("Target");
    TweenScale first, second;
    for (TweenScale* record : {&first, &second}) {
        record->use = true;
        record->transform = target;
    }
    EXPECT_TRUE(first.Play());
    EXPECT_TRUE(second.Play());
    // Playing again must keep the id: a fresh one here would put first after second and break the
    // check below.
    EXPECT_TRUE(first.Play());
    EXPECT_EQ(std::stoll(second.id), std::stoll(first.id) + 1);
    TweenScale idle;
    // A record not in use refuses to play and takes no id, so it leaves no gap in the sequence.
    EXPECT_FALSE(idle.Play());
    EXPECT_TRUE(idle.id.empty());
}

TEST_F(TweenComponentsTest, PopOnShowAndPopOnEnablePopUniformlyAroundTheStartScaleAndResetWhenHidden) {
    // The flow buttons' PopOnEnable is the same pop under its own name.
    auto check = [this](auto type, const char* name) {
        using Pop = typename decltype(type)::type;
        SCOPED_TRACE(name);
        Pop* pop = Shown<Pop>(name, [](Pop& p) { p.Owner()->SetLocalScale({2.0f, 1.0f, 1.0f}); });
        SceneObject* star = pop->Owner();
        // The start scale comes from x alone: (2, 1, 1) gives 2, so the pop comes to rest at (2,
        // 2, 2) and not at the uneven scale set here.
        EXPECT_EQ(pop->StartScale(), 2.0f);
        float largest = 0.0f;
        for (int i = 0; i < 30; ++i) {
            Step();
            largest = std::max(largest, star->LocalScale().x);
            EXPECT_EQ(star->LocalScale().x, star->LocalScale().y);
        }
        EXPECT_FLOAT_EQ(largest, 2.7f);
        EXPECT_EQ(star->LocalScale(), glm::vec3(2.0f));
        star->SetActive(false);
        EXPECT_EQ(star->LocalScale(), glm::vec3(2.0f));
    };
    check(std::type_identity<PopOnShow>{}, "PopOnShow");
    check(std::type_identity<PopOnEnable>{}, "PopOnEnable");
    Qorv::UI::RegisterUIComponents();
    EXPECT_TRUE(Engine::ComponentRegistry::IsRegistered("PopOnEnable"));
}

TEST_F(TweenComponentsTest, HidingDuringAPopResetsAtOnceAndNothingMovesAfterwards) {
    struct Case {
        const char* phase;
        int framesShown;
    };
    // 0.15 s out is nine frames, then the exact target; from frame twelve on it is on its way back.
    const Case cases[] = {{"growing", 4}, {"on the way back", 13}};
    for (const Case& c : cases) {
        PopOnShow* pop = Shown<PopOnShow>("Star", [](PopOnShow&) {});
        SceneObject* star = pop->Owner();
        Step(c.framesShown);
        // Without this guard a pop that had not begun, or was already over, would pass the reset
        // checks below without testing anything.
        ASSERT_GT(star->LocalScale().x, 1.0f) << c.phase;
        star->SetActive(false);
        EXPECT_EQ(star->LocalScale(), glm::vec3(1.0f)) << c.phase;
        Step(30);
        EXPECT_EQ(star->LocalScale(), glm::vec3(1.0f)) << c.phase;
        // No target may stay registered after the hide, or a leftover tween could still write to
        // the scale.
        EXPECT_EQ(Tweens().TargetCount(), 0u) << c.phase;
    }
}

} // namespace QorvUiTest
