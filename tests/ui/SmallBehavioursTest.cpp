/*
 * Checks small UI behaviours one by one: snapping of scroll views, scaling and lifting by distance
 * from the centre, one-shot callbacks, animator helpers, colour groups and curved text. A test
 * builds its objects, sets the behaviour's fields and, where start-up or time matters, steps
 * frames so the behaviour can act. Expected values follow from speeds and frame counts, so the
 * number of steps is part of a check. Refused settings are looked for both in the shared log and
 * in state that has not moved.
 */
#include "engine/ui/DrawItem.h"
#include "tests/ui/UiTestFixture.h"

#include "engine/Json.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Platform.h"
#include "engine/ui/CanvasComponents.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SelectableComponents.h"
#include "ui/UIComponents.h"
#include "ui/behaviours/CallbackOnShow.h"
#include "ui/behaviours/ColorGroup.h"
#include "ui/behaviours/CurveText.h"
#include "ui/behaviours/DragSnapper.h"
#include "ui/behaviours/KeepAnimatorStateOnDisable.h"
#include "ui/behaviours/ScrollRectSnap.h"
#include "ui/behaviours/LocalPositionOnCenter.h"
#include "ui/behaviours/ScaleOnCenter.h"
#include "ui/behaviours/SelfDestruction.h"
#include "ui/behaviours/SetAlphaHitTestMinimumThreshold.h"
#include "ui/behaviours/SetAnimBoolOnKeyPress.h"

#include <cmath>
#include <string>
#include <vector>

namespace QorvUiTest {

using namespace Qorv::UI;
using Engine::UI::CharacterQuad;
using Engine::UI::Color;
using Engine::UI::RectTransform;
using Engine::UI::ScrollRect;
using Plix::UI::DragSnapper;

// The builders hand out raw pointers to objects that the world can destroy. A test that watches an
// object go away needs an Engine::Ref, as the self-destruction test shows.
class SmallBehavioursTest : public UiFrameworkTest {
protected:
    // Registers the component kinds before the canvas is made, so whatever a test hangs under the
    // canvas comes after the registration.
    void SetUp() override {
        Engine::UI::RegisterCanvasComponents();
        Engine::UI::RegisterSelectableComponents();
        RegisterUIComponents();
        canvas = MakeCanvas("Canvas");
    }

    /// A horizontal scroll view of 400 x 100 over content of width units, without inertia.
    ScrollRect* Strip(float width) {
        SceneObject* view = Box(canvas, "View", Rect(0, 0, 400, 100));
        view->AddComponent<Engine::UI::Image>();
        // The difference in width is the travel: content of 2000 under a view of 400 moves by 1600
        // units between normalized positions 0 and 1.
        SceneObject* content = Box(view, "Content", Rect(0, 0, width, 100));
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->SetContent(RectTransform::Of(content));
        scroll->SetVertical(false);
        // Without inertia the content stays put once a test has placed it, and with unrestricted
        // movement nothing pulls it back from an end. Exact positions can then be compared.
        scroll->SetInertia(false);
        scroll->SetMovementType(Engine::UI::MovementType::Unrestricted);
        return scroll;
    }

    // Writes itemCount directly. SetItemCount would also change the speed, which the glide test
    // checks separately.
    DragSnapper* Snapper(ScrollRect* scroll, int items) {
        auto* snapper = scroll->Owner()->AddComponent<DragSnapper>();
        snapper->itemCount = items;
        return snapper;
    }

    // Parent of the boxes and strips; null until SetUp has run.
    SceneObject* canvas = nullptr;
};

// ---- the drag snapper ----

TEST_F(SmallBehavioursTest, DragSnapperEndsEachItemWhereItsItemRulesSay) {
    ScrollRect* scroll = Strip(2000);
    DragSnapper* snapper = Snapper(scroll, 10);
    Step();
    struct Case {
        int items;
        int item;
        float end;
    };
    // The ten-item ends fit 0.16 * item - 0.22, held to 0..1: item 4 gives 0.64 - 0.22 = 0.42,
    // item 8 gives 1.06 and so 1, item 1 gives -0.06 and so 0. With two items each tried item ends
    // at 0, even item 5, which is beyond the count.
    const Case cases[] = {{10, 4, 0.42f}, {10, 8, 1.0f}, {10, 9, 1.0f}, {10, 1, 0.0f}, {10, 0, 0.0f},
                          {10, 5, 0.58f}, {2, 0, 0.0f},  {2, 1, 0.0f},  {2, 5, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + " items, item " + std::to_string(c.item));
        snapper->itemCount = c.items;
        // Starts outside 0..1, so a SnapTarget that returns true without writing its result fails
        // the comparison below.
        float end = -1.0f;
        ASSERT_TRUE(snapper->SnapTarget(c.item, end));
        EXPECT_NEAR(end, c.end, 1e-5f);
    }
}

TEST_F(SmallBehavioursTest, DragSnapperGlidesAtItsSpeedAndLandsExactly) {
    ScrollRect* scroll = Strip(2000);
    DragSnapper* snapper = Snapper(scroll, 10);
    Step();
    EXPECT_EQ(snapper->scrollRect.Get(), scroll) << "the scroll view of its object";
    // Both speeds checked here fit 8 / count: 8 / 4 = 2 and 8 / 10 = 0.8. Setting the count
    // therefore overwrites a speed set earlier, which is why the test sets its own speed only
    // afterwards.
    snapper->SetItemCount(4);
    EXPECT_FLOAT_EQ(snapper->speed, 2.0f);
    snapper->SetItemCount(10);
    EXPECT_FLOAT_EQ(snapper->speed, 0.8f);
    snapper->speed = 2.0f;
    snapper->SetItem(4); // 0 to 0.42 at 2 a second: 0.21 s
    EXPECT_TRUE(snapper->Snapping());
    Step();
    const float early = scroll->HorizontalNormalizedPosition();
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 0.42f);
    // These 14 frames alone last 0.233 s, longer than the 0.21 s the glide needs, so it has landed
    // whatever the first step added.
    StepBy(1.0 / 60.0, 14);
    EXPECT_FALSE(snapper->Snapping());
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.42f, 1e-4f);
    // The position divided by the span is rounded to the nearest item, not cut off: 2.6 gives 3.
    // That differs from the item 4 just asked for, because the ends of the items are shifted and
    // held to the range.
    EXPECT_EQ(snapper->CurrentItem(), 3) << "0.42 / 0.16 = 2.6";
    // The next item from there, and a drag stopping the glide.
    snapper->NextItem(2);
    EXPECT_TRUE(snapper->Snapping());
    Engine::UI::PointerEventData drag;
    snapper->OnBeginDrag(drag);
    EXPECT_FALSE(snapper->Snapping());
}

TEST_F(SmallBehavioursTest, DragSnapperRefusesWhatWouldDivideByZeroOrNeverArrive) {
    ScrollRect* scroll = Strip(2000);
    DragSnapper* snapper = Snapper(scroll, 10);
    Step();
    // At speed 0 the glide would never arrive, so SetItem logs and starts nothing.
    snapper->speed = 0.0f;
    snapper->SetItem(4);
    EXPECT_FALSE(snapper->Snapping());
    EXPECT_TRUE(log.Contains("a snap needs a speed above 0", Engine::LogLevel::Error));

    snapper->speed = 8.0f;
    snapper->itemCount = 4;
    // An elementSize equal to the item count leaves nothing to divide the travel by. SetItem
    // refuses it, and CurrentItem answers 0 instead of dividing.
    snapper->elementSize = 4.0f;
    snapper->SetItem(2);
    EXPECT_FALSE(snapper->Snapping());
    EXPECT_TRUE(log.Contains("leave no span between items", Engine::LogLevel::Error));
    EXPECT_EQ(snapper->CurrentItem(), 0);

    // A count of 0 is ignored as a whole: neither the count nor the speed derived from it changes.
    snapper->SetItemCount(0);
    EXPECT_EQ(snapper->itemCount, 4);
    EXPECT_FLOAT_EQ(snapper->speed, 8.0f);

    snapper->scrollRect = nullptr;
    snapper->SetItem(1);
    EXPECT_TRUE(log.Contains("Scroll Rect can not be null", Engine::LogLevel::Error));
    // Ten frames with the content still at 0 show that none of the refused calls left a glide
    // running.
    StepBy(1.0 / 60.0, 10);
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.0f);
}

// ---- the slot snap of a scrolled strip ----

TEST_F(SmallBehavioursTest, ScrollRectSnapSettlesOnTheNearestSlotAtItsSpeed) {
    ScrollRect* scroll = Strip(4000);
    auto* snap = scroll->Owner()->AddComponent<ScrollRectSnap>();
    snap->scrollRect = scroll;
    // The step is negative because the content moves left as the strip scrolls on: the slots lie
    // at 0, -300, -600 and so forth.
    snap->step = -300.0f;
    snap->speed = 600.0f;
    Step();
    RectTransform* content = scroll->Content();
    Engine::UI::PointerEventData drag;
    snap->OnBeginDrag(drag);
    // Placed between two slots: -600 is 50 away and -900 is 250 away, so -600 must win once the
    // drag ends.
    content->SetAnchoredPosition({-650.0f, 0.0f});
    Step();
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -650.0f) << "free while dragged";
    snap->OnEndDrag(drag);
    Step();
    EXPECT_TRUE(snap->CanSnap());
    EXPECT_FLOAT_EQ(snap->Target(), -600.0f);
    // At 600 a second a frame of 1/60 s covers 10 units, so the 50 units to the slot take five
    // frames. The sixth leaves room for landing exactly.
    StepBy(1.0 / 60.0, 6);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -600.0f);

    // Beyond the tenth slot nothing is found: the target stays.
    snap->OnBeginDrag(drag);
    // The tenth slot is 9 * -300 = -2700. The nearest multiple of the step here would be -3000,
    // the eleventh. Snapping is still switched on, but towards the earlier target.
    content->SetAnchoredPosition({-3100.0f, 0.0f});
    snap->OnEndDrag(drag);
    Step();
    EXPECT_TRUE(snap->CanSnap());
    EXPECT_FLOAT_EQ(snap->Target(), -600.0f);
    float slot = 0.0f;
    // -2800 is past the last slot yet only 100 from it, so it still finds -2700.
    EXPECT_TRUE(snap->NearestSlot(-2800.0f, slot));
    EXPECT_FLOAT_EQ(slot, -2700.0f);
    EXPECT_FALSE(snap->NearestSlot(-3100.0f, slot));
}

TEST_F(SmallBehavioursTest, ScrollRectSnapWaitsForTheGlideToSlowAndRefusesAZeroStep) {
    ScrollRect* scroll = Strip(4000);
    scroll->SetInertia(true);
    auto* snap = scroll->Owner()->AddComponent<ScrollRectSnap>();
    snap->scrollRect = scroll;
    snap->step = -300.0f;
    snap->velocityThreshold = 100.0f;
    Step();
    Engine::UI::PointerEventData drag;
    snap->OnBeginDrag(drag);
    snap->OnEndDrag(drag);
    // Set after OnEndDrag, so the speed is that of a glide after release. 500 is above the
    // threshold of 100 and snapping has to wait.
    scroll->SetVelocity({-500.0f, 0.0f});
    Step();
    EXPECT_FALSE(snap->CanSnap()) << "still gliding fast";
    // 50 is below the threshold whatever its sign. Snapping begins and sets the velocity to 0, so
    // that inertia does not move the content against the snap.
    scroll->SetVelocity({-50.0f, 0.0f});
    Step();
    EXPECT_TRUE(snap->CanSnap());
    EXPECT_EQ(scroll->Velocity().x, 0.0f);

    snap->step = 0.0f;
    snap->OnBeginDrag(drag);
    snap->OnEndDrag(drag);
    StepBy(1.0 / 60.0, 3);
    EXPECT_FALSE(snap->CanSnap());
    // Three frames with a zero step give one error, so the refusal is not logged again in each
    // frame.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("snapping needs a step other than 0", Engine::LogLevel::Error));
}

// ---- the one-thing behaviours ----

TEST_F(SmallBehavioursTest, ScaleAndPositionFollowTheDistanceFromTheCentre) {
    SceneObject* item = Box(canvas, "Item", Rect(0, 0, 10, 10));
    auto* scale = item->AddComponent<ScaleOnCenter>();
    // The expected scale is 1 - factor * |x|: at 1.5 that is 1 - 0.5 * 1.5 = 0.25. The lift is
    // -factor * |x|: at 1.5 it is -2 * 1.5 = -3. Both sides of the centre count alike.
    scale->scaleFactor = 0.5f;
    auto* lift = item->AddComponent<LocalPositionOnCenter>();
    lift->factor = 2.0f;
    Step();
    struct Case {
        float worldX;
        float scale;
        float y;
    };
    for (const Case c : {Case{-1.0f, 0.5f, -2.0f}, Case{0.0f, 1.0f, 0.0f}, Case{1.5f, 0.25f, -3.0f}}) {
        SCOPED_TRACE(c.worldX);
        glm::vec3 p = item->Position();
        item->SetPosition({c.worldX, p.y, p.z});
        // Read after the move and compared after the step: the lift may change y only, and must
        // keep x where the item was put.
        const float x = RectTransform::Of(item)->AnchoredPosition().x;
        Step();
        EXPECT_FLOAT_EQ(item->LocalScale().x, c.scale);
        EXPECT_FLOAT_EQ(item->LocalScale().z, c.scale);
        EXPECT_FLOAT_EQ(RectTransform::Of(item)->AnchoredPosition().y, c.y);
        EXPECT_FLOAT_EQ(RectTransform::Of(item)->AnchoredPosition().x, x);
    }
}

TEST_F(SmallBehavioursTest, CallbackOnShowRunsItsCallbackOnceAndHidesItself) {
    SceneObject* object = Object("Hint");
    // Switched off before the component is added, so that the SetActive(true) below is the first
    // time it is shown.
    object->SetActive(false);
    auto* show = object->AddComponent<CallbackOnShow>();
    object->SetActive(true);
    EXPECT_FALSE(object->ActiveSelf()) << "without a callback it just hides";
    Counter counter;
    show->SetAction(counter.Callback());
    object->SetActive(true);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_FALSE(object->ActiveSelf());
    // The action is dropped when it runs; a later show therefore only hides the object again and
    // the count stays at 1.
    EXPECT_FALSE(show->HasAction());
    object->SetActive(true);
    EXPECT_EQ(counter.calls, 1) << "forgotten once run";
}

TEST_F(SmallBehavioursTest, SelfDestructionAndTheAlphaThresholdActWhenStarted) {
    SceneObject* spark = Object("Spark");
    spark->AddComponent<SelfDestruction>()->delay = 0.5f;
    SceneObject* button = Box(canvas, "Button", Rect(0, 0, 50, 50));
    auto* image = button->AddComponent<Engine::UI::Image>();
    button->AddComponent<SetAlphaHitTestMinimumThreshold>();
    // The reference turns false when the object is destroyed; the raw pointer could not be tested
    // after that.
    Engine::Ref<SceneObject> watched(spark);
    Step();
    EXPECT_FLOAT_EQ(image->AlphaHitTestMinimumThreshold(), 0.01f);
    // With the 28 frames here about 0.47 s have passed and the object must still exist. Three more
    // bring the total beyond the 0.5 s delay.
    StepBy(1.0 / 60.0, 28);
    EXPECT_TRUE(watched);
    StepBy(1.0 / 60.0, 3);
    EXPECT_FALSE(watched);
}

// ---- the animator behaviours ----

Engine::Animator* DoorAnimator(SceneObject* object) {
    // Builds a controller with two states: Shut, the first, goes to Opened when the Bool Open is
    // true. There is no transition back, so a return to Shut can only come from a reset of the
    // animator.
    auto* animator = object->AddComponent<Engine::Animator>();
    auto parsed = Engine::Json::Parse(R"({"parameters": [{"name": "Open", "type": "Bool"}],
        "layers": [{"name": "Base", "states": [{"name": "Shut", "transitions": [
          {"to": "Opened", "conditions": [{"parameter": "Open", "mode": "If"}]}]}, {"name": "Opened"}]}]})");
    animator->SetController(Engine::AnimatorController::FromDict(*parsed->AsDict(), "Door"));
    return animator;
}

TEST_F(SmallBehavioursTest, KeepAnimatorStateOnDisableKeepsTheDoorOpenWhileHidden) {
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "not kept");
        SceneObject* door = Object(keep ? "KeptDoor" : "Door");
        Engine::Animator* animator = DoorAnimator(door);
        if (keep) door->AddComponent<KeepAnimatorStateOnDisable>();
        EXPECT_EQ(animator->KeepAnimatorStateOnDisable(), keep);
        animator->SetBool("Open", true);
        Step();
        ASSERT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Opened");
        // Hiding and showing resets an ordinary animator to its first state and its Bool to false.
        // With the behaviour both survive.
        door->SetActive(false);
        door->SetActive(true);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, keep ? "Opened" : "Shut");
        EXPECT_EQ(animator->GetBool("Open"), keep);
    }
}

TEST_F(SmallBehavioursTest, SetAnimBoolOnKeyPressSetsTheBoolInTheFrameTheKeyGoesDown) {
    using Engine::Platform::KeyCode;
    auto& keys = Engine::Platform::Platform::Headless().Input();
    SceneObject* door = Object("Door");
    Engine::Animator* animator = DoorAnimator(door);
    auto* press = Object("Switch")->AddComponent<SetAnimBoolOnKeyPress>();
    press->anim = Engine::Ref<Engine::Animator>(animator);
    press->keyCode = KeyCode::O;
    press->boolName = "Open";
    press->boolValue = true;
    // P is pressed first and stays down, so the test also shows that a different held key does not
    // get in the way of O.
    keys.KeyDown(KeyCode::P);
    Step();
    EXPECT_FALSE(animator->GetBool("Open")) << "another key";
    EXPECT_FALSE(animator->KeepAnimatorStateOnDisable());
    keys.KeyDown(KeyCode::O);
    Step();
    EXPECT_TRUE(animator->GetBool("Open"));
    EXPECT_TRUE(animator->KeepAnimatorStateOnDisable()) << "from the key on, the state survives a hide";
    // Held, the key is not pressed again.
    animator->SetBool("Open", false);
    // O is still down from before. The Bool cleared by hand must stay false, since only the frame
    // in which the key goes down sets it.
    Step();
    EXPECT_FALSE(animator->GetBool("Open"));
    // O has to go up before the KeyDown further on can stand for a new press.
    keys.KeyUp(KeyCode::O);
    keys.KeyUp(KeyCode::P);
    // Without an animator a press does nothing.
    press->anim = {};
    keys.KeyDown(KeyCode::O);
    Step();
    keys.KeyUp(KeyCode::O);
    Step();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(SmallBehavioursTest, ColorGroupPaintsWhatItCollectedAndFadesLinearly) {
    SceneObject* group = Box(canvas, "Group", Rect(0, 0, 100, 100));
    auto* own = group->AddComponent<Engine::UI::Image>();
    auto* label = CreateUIObject(world, "Label", group)->AddComponent<Engine::UI::Text>();
    SceneObject* hidden = CreateUIObject(world, "Hidden", group);
    auto* hiddenImage = hidden->AddComponent<Engine::UI::Image>();
    // Switched off before the group collects, so its image is not listed and keeps its white.
    hidden->SetActive(false);
    auto* colors = group->AddComponent<ColorGroup>();
    colors->collectChildImages = true;
    colors->collectChildTextMeshes = true;
    colors->color = Color(0.5f, 0.5f, 0.5f, 1.0f);
    Step();
    // The collect flags act as requests: the group clears them once it has gathered the children,
    // here in the first step.
    EXPECT_FALSE(colors->collectChildImages);
    EXPECT_EQ(colors->images.size(), 1u) << "inactive children are left out";
    EXPECT_EQ(own->GetColor(), colors->color);
    EXPECT_EQ(label->GetColor(), colors->color);
    EXPECT_EQ(hiddenImage->GetColor(), Color(1.0f));

    colors->TweenAlpha(Color(0.5f, 0.5f, 0.5f, 0.0f), 0.5f);
    // 15 frames are 0.25 s, half of the fade, so alpha has gone from 1 to 0.5. The 16 that follow
    // pass the end, where the colour must equal the target exactly.
    StepBy(1.0 / 60.0, 15);
    EXPECT_NEAR(colors->color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(own->GetColor().a, 0.5f, 1e-4f);
    StepBy(1.0 / 60.0, 16);
    EXPECT_EQ(colors->color, Color(0.5f, 0.5f, 0.5f, 0.0f));
    // No time: at once.
    colors->TweenAlpha(Color(1.0f), Color(0.0f, 1.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(colors->color, Color(0.0f, 1.0f, 0.0f, 1.0f));
}

// ---- curved text ----

TEST_F(SmallBehavioursTest, CurveTextSpreadsTheCharactersOverItsSectorOnItsRadius) {
    SceneObject* object = Box(canvas, "Curved", Rect(100, 100, 400, 60));
    auto* text = object->AddComponent<Engine::UI::Text>();
    text->SetFontSize(30);
    text->SetText("ARCHED");
    auto* curve = object->AddComponent<CurveText>();
    // The six characters are spread over a quarter of a circle with a radius of 200, from -45
    // degrees at the left edge to +45 at the right.
    curve->radius = 200.0f;
    curve->sector = 90.0f;
    Step();
    ASSERT_TRUE(text->HasCharacterQuads());
    const std::vector<CharacterQuad> flat = text->CharacterQuads();
    // Bends a copy of the flat quads, so that each character can be compared before and after.
    const std::vector<CharacterQuad> bent = CurveText::Bend(flat, 90.0f, 200.0f);
    float minX = flat.front().corners[0].x, maxX = flat.back().corners[3].x;
    // The circle's centre lies one radius below the baseline, under the middle of the text. The
    // top of the circle therefore touches the flat baseline.
    const glm::vec2 centre((minX + maxX) / 2.0f, flat.front().baseline - 200.0f);
    for (size_t i = 0; i < bent.size(); ++i) {
        SCOPED_TRACE(flat[i].character);
        const float midX = (flat[i].corners[0].x + flat[i].corners[2].x) / 2.0f;
        // The angle is proportional to the distance from the middle of the text: a character a
        // quarter of the width to the right of it gets 22.5 degrees.
        const float phi = glm::radians(90.0f) * (midX - (minX + maxX) / 2.0f) / (maxX - minX);
        // The middle of the baseline lies on the circle, at its share of the sector.
        const float belowBaseline = (flat[i].baseline - flat[i].corners[0].y) / (flat[i].corners[1].y - flat[i].corners[0].y);
        // Corners 0 and 3 are the bottom edge and 1 is the top left. From the middle of the bottom
        // edge this goes up the side by the baseline's share of the height, which gives the
        // baseline's middle on the turned quad.
        const glm::vec2 baseMid = (bent[i].corners[0] + bent[i].corners[3]) * 0.5f +
                                  (bent[i].corners[1] - bent[i].corners[0]) * belowBaseline;
        EXPECT_NEAR(glm::length(baseMid - centre), 200.0f, 0.05f);
        EXPECT_NEAR(std::atan2(baseMid.x - centre.x, baseMid.y - centre.y), phi, 1e-3f);
        // Turned to follow the arc: the bottom edge is the tangent there.
        const glm::vec2 bottom = bent[i].corners[3] - bent[i].corners[0];
        // Angles on the circle are measured clockwise from straight up, while atan2(y, x) counts
        // anticlockwise, hence the minus sign.
        EXPECT_NEAR(std::atan2(bottom.y, bottom.x), -phi, 1e-3f);
    }
    // An upward arc: the outer characters sink below the line.
    EXPECT_LT(bent.front().corners[0].y, flat.front().corners[0].y);

    // Drawn one item a character, placed at the bent quads.
    int items = 0;
    for (const auto& item : Draw().items)
        if (item.kind == Engine::UI::DrawItem::Kind::Text && item.source.Get() == object) ++items;
    EXPECT_EQ(items, 6);
}

TEST_F(SmallBehavioursTest, CurveTextBendsAgainWhenTheTextOrItsArcChanges) {
    SceneObject* object = Box(canvas, "Curved", Rect(100, 100, 400, 60));
    auto* text = object->AddComponent<Engine::UI::Text>();
    text->SetText("Hello");
    auto* curve = object->AddComponent<CurveText>();
    curve->radius = 150.0f;
    curve->sector = 60.0f;
    Step();
    ASSERT_TRUE(text->HasCharacterQuads());
    text->SetText("Hello there");
    EXPECT_FALSE(text->HasCharacterQuads()) << "a new text drops the old quads";
    // Time for the behaviour to notice the new text and bend it again.
    StepBy(1.0 / 60.0, 3);
    ASSERT_TRUE(text->HasCharacterQuads());
    int items = 0;
    for (const auto& item : Draw().items)
        if (item.kind == Engine::UI::DrawItem::Kind::Text && item.source.Get() == object) ++items;
    EXPECT_EQ(items, 10) << "the blank draws nothing";

    // Straight again for a sector of 0; a radius of 0 is refused and leaves the text straight.
    curve->sector = 0.0f;
    StepBy(1.0 / 60.0, 3);
    const std::vector<CharacterQuad> flat = text->CharacterQuads();
    // A sector of 0 must hand the corners back unchanged, without a division by the sector.
    EXPECT_EQ(CurveText::Bend(flat, 0.0f, 150.0f)[3].corners, flat[3].corners);
    // The sector is bent again, so that the radius of 0 is the only reason left to refuse.
    curve->sector = 45.0f;
    curve->radius = 0.0f;
    StepBy(1.0 / 60.0, 3);
    EXPECT_FALSE(text->HasCharacterQuads());
    EXPECT_TRUE(log.Contains("the radius must be above 0", Engine::LogLevel::Warning));
    // One warning over three frames: the refusal is reported once, not in each frame.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
}

} // namespace QorvUiTest
