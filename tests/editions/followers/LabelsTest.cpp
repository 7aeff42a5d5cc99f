// The round's markers: a label over every band's leader and the player's pointer to the nearest
// bonus, both held at the screen's edges with their arrow turned towards what they follow; the
// labels made and replaced per team; the pointer's search every 2 seconds; and the icons of the
// player's running bonuses with their countdown.

#include "core/contracts/IMainCamera.h"
#include "core/registry/StaticBehaviour.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/bonuses/TimeBonusLogic.h"
#include "editions/followers/labels/ItemContextPlayer.h"
#include "editions/followers/labels/ItemNearBonus.h"
#include "editions/followers/labels/ItemTimeBonus.h"
#include "editions/followers/labels/PanelBonuses.h"
#include "editions/followers/labels/PanelContextPlayers.h"
#include "engine/SceneObject.h"
#include "engine/cameras/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasComponents.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/editions/followers/FollowersFixture.h"
#include "ui/UIComponents.h"
#include "ui/items/ItemsFactory.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace FollowersTest {
namespace {

using Qorv::MABBEX::ItemContextPlayer;
using Qorv::MABBEX::ItemNearBonus;
using Qorv::MABBEX::ItemTimeBonus;
using Qorv::MABBEX::PanelBonuses;
using Qorv::MABBEX::PanelContextPlayers;
using Qorv::MABBEX::PlayerMabbex;

/// The main camera: an orthographic view straight down from 20 units up, +Z up the screen, 20
/// units high, so that on the 1080 x 1920 headless screen one unit is 96 canvas units and the
/// point under the camera is the screen's middle.
class LabelCamera : public Qorv::StaticBehaviour, public Qorv::IMainCamera {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::MainCamera; }
    Engine::Camera* Camera() const override { return view.Get(); }
    Engine::Ref<Engine::Camera> view;
};

class Labels : public RoundWorld {
protected:
    Labels() {
        Engine::UI::RegisterCanvasComponents();
        Qorv::UI::RegisterUIComponents();
    }
    void SetUp() override {
        RoundWorld::SetUp();
        world->CreateObject("Dispatcher")->AddComponent<RecordingDispatcher>();
        Engine::SceneObject* spot = world->CreateObject("Neutral spawn");
        spot->SetPosition({-40, 0, 40});
        respawns->neutral.Reset(spot);
        auto* factory = world->CreateObject("ItemsFactory")->AddComponent<Qorv::UI::ItemsFactory>();
        factory->pathToItems = "UI/Mabbex/Items";
        eye = world->CreateObject("Eye");
        eye->SetPosition({0.0f, 20.0f, 0.0f});
        eye->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
        auto* lens = eye->AddComponent<Engine::Camera>();
        lens->SetOrthographic(true);
        lens->SetOrthographicSize(10.0f);
        world->CreateObject("MainCamera")->AddComponent<LabelCamera>()->view.Reset(lens);
        Engine::SceneObject* canvas = world->CreateObject("Canvas");
        canvas->AddComponent<Engine::UI::RectTransform>();
        canvas->AddComponent<Engine::UI::Canvas>();
        Engine::SceneObject* area = world->CreateObject("Labels", canvas);
        area->AddComponent<Engine::UI::RectTransform>()->Stretch();
        panel = area->AddComponent<PanelContextPlayers>();
        bonuses = world->CreateObject("Bonuses", canvas)->AddComponent<PanelBonuses>();
        Step();
    }
    ItemContextPlayer* LabelOf(int team) const { return dynamic_cast<ItemContextPlayer*>(panel->Label(team)); }
    /// Moves the camera so that a world point projects onto the canvas point (units from the lower
    /// left).
    void Project(glm::vec3 point, glm::vec2 canvasPoint) {
        eye->SetPosition({point.x - (canvasPoint.x - 540.0f) / 96.0f, 20.0f, point.z - (canvasPoint.y - 960.0f) / 96.0f});
    }
    /// The rotator's turn about z, in degrees.
    static float Turn(const Qorv::MABBEX::ScreenMarker& marker) {
        return glm::degrees(glm::eulerAngles(marker.rotator->Owner()->LocalRotation()).z);
    }

    PanelContextPlayers* panel = nullptr;
    PanelBonuses* bonuses = nullptr;
    Engine::SceneObject* eye = nullptr;
};

// ---- labels and the pointer at the screen's edges ----

TEST_F(Labels, ALabelIsLiftedHeldInsideTheMarginsAndTurnsItsArrowTowardsItsLeaderWhileItsNickHides) {
    PlayerMabbex* rival = Leader(2, {0, 0, 0});
    ASSERT_NE(rival, nullptr);
    ItemContextPlayer* label = LabelOf(2);
    ASSERT_NE(label, nullptr);
    // The marker's default margins (the template's taller one keeps held labels under the HUD).
    label->offsetDown = label->offsetUp = glm::vec2(128.0f);
    Engine::SceneObject* nick = label->nick->Owner();
    struct Case {
        const char* what;
        glm::vec2 projected;
        glm::vec2 pos;
        bool onScreen;
        float angle;
    };
    const Case cases[] = {
        {"the middle, lifted by 64", {540, 960}, {540, 1024}, true, 0.0f},
        {"128 inside the left edge counts as on screen", {128, 960}, {128, 1024}, true, 0.0f},
        {"lifted clear of the bottom margin", {540, 100}, {540, 164}, true, 0.0f},
        {"just below the bottom margin: held at 128, arrow down", {540, 40}, {540, 128}, false, 0.0f},
        {"past the right edge: held 128 inside, arrow to the right", {1100, 960}, {952, 1024}, false, 90.0f},
        {"past the left edge: arrow to the left", {-30, 960}, {128, 1024}, false, -90.0f},
        {"above the top: held 128 under it, arrow up", {540, 1900}, {540, 1792}, false, 180.0f},
        {"past the top-left corner", {-50, 2000}, {128, 1792},
         false, glm::degrees(std::atan2(-178.0f, -272.0f))},
        {"back in the middle", {540, 960}, {540, 1024}, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Project(rival->Root()->Position(), c.projected);
        Step();
        EXPECT_EQ(label->OnScreen(), c.onScreen);
        EXPECT_NEAR(label->RectTransform()->AnchoredPosition().x, c.pos.x, 0.05f);
        EXPECT_NEAR(label->RectTransform()->AnchoredPosition().y, c.pos.y, 0.05f);
        EXPECT_NEAR(std::remainder(label->Angle() - c.angle, 360.0f), 0.0f, 0.05f);
        EXPECT_NEAR(std::remainder(Turn(*label) - c.angle, 360.0f), 0.0f, 0.05f);
        EXPECT_EQ(nick->ActiveSelf(), c.onScreen);
    }
}

TEST_F(Labels, ALeaderBehindAPerspectiveCameraIsHeldAtTheEdgeOfItsOwnSideNotTheMirroredOne) {
    // The round's follow camera: pitched 50 degrees down, looking along +Z.
    auto* lens = eye->GetComponent<Engine::Camera>();
    lens->SetOrthographic(false);
    lens->SetFieldOfView(60.0f);
    eye->SetRotation(glm::angleAxis(glm::radians(50.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    PlayerMabbex* rival = Leader(2, {0, 0, 0});
    ASSERT_NE(rival, nullptr);
    ItemContextPlayer* label = LabelOf(2);
    ASSERT_NE(label, nullptr);
    label->offsetDown = label->offsetUp = glm::vec2(128.0f);
    struct Case {
        const char* what;
        glm::vec3 leader; // from the camera
        float x; // the held x, or a negative number for "anywhere inside"
        float y;
        int turn; // the arrow's side: -1 left (clockwise), +1 right, 0 straight down
    };
    const Case cases[] = {
        {"behind on the left", {-20, -6, -30}, 128.0f, -1.0f, -1},
        {"behind on the right", {20, -6, -30}, 952.0f, -1.0f, +1},
        {"straight behind: the bottom edge", {0, -6, -30}, 540.0f, 128.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eye->SetPosition(rival->Root()->Position() - c.leader);
        Step();
        EXPECT_FALSE(label->OnScreen());
        const glm::vec2 at = label->RectTransform()->AnchoredPosition();
        if (c.x >= 0.0f) {
            EXPECT_NEAR(at.x, c.x, 0.5f);
        }
        if (c.y >= 0.0f) {
            EXPECT_NEAR(at.y, c.y, 0.5f);
        }
        const float angle = std::remainder(label->Angle(), 360.0f);
        if (c.turn == 0) {
            EXPECT_NEAR(angle, 0.0f, 0.5f);
        } else {
            EXPECT_GT(angle * static_cast<float>(c.turn), 1.0f) << angle;
        }
    }
    // In front again: on screen.
    eye->SetPosition(rival->Root()->Position() - glm::vec3(0, -6, 12));
    Step();
    EXPECT_TRUE(label->OnScreen());
}

TEST_F(Labels, EachBandGetsALabelInItsColourWithItsSizeAndTheOwnBandAlsoThePointerWhichIsNotLifted) {
    PlayerMabbex* own = StartRound();
    ASSERT_NE(own, nullptr);
    PlayerMabbex* rival = Leader(3, {30, 0, 0});
    rival->SetNick("Rival");
    ItemContextPlayer* ownLabel = LabelOf(0);
    ItemContextPlayer* rivalLabel = LabelOf(3);
    ASSERT_NE(ownLabel, nullptr);
    ASSERT_NE(rivalLabel, nullptr);
    EXPECT_EQ(ownLabel->Player(), own);
    EXPECT_EQ(rivalLabel->Owner()->Name(), rival->Owner()->Name());
    EXPECT_EQ(ownLabel->count->GetText(), std::to_string(own->Count()));
    EXPECT_EQ(rivalLabel->pointsBG->GetColor(), rival->Color());
    EXPECT_EQ(rivalLabel->directionalArrow->GetColor(), rival->Color());
    EXPECT_EQ(rivalLabel->count->GetText(), "1");
    // The size follows the band's changes (its death frees every member).
    own->SetDead(rival);
    EXPECT_EQ(ownLabel->count->GetText(), "1");

    ItemNearBonus* pointer = panel->Pointer();
    ASSERT_NE(pointer, nullptr) << "the own band's pointer";
    ExpectNoErrorLines();
}

TEST_F(Labels, ADisconnectedTeamLosesItsLabelAndASecondAnnouncementReplacesTheEarlierLabelAndPointer) {
    PlayerMabbex* rival = Leader(4, {0, 0, 0});
    const Engine::Ref<ItemContextPlayer> first(LabelOf(4));
    ASSERT_TRUE(first.Get());
    // The same team announced again: the earlier label goes with its entry.
    panel->Reaction(Qorv::Message::Connected, Qorv::MessageParameters(rival));
    Step();
    EXPECT_EQ(first.Get(), nullptr);
    ASSERT_NE(LabelOf(4), nullptr);
    panel->Reaction(Qorv::Message::Disconnected, Qorv::MessageParameters(int32_t{4}));
    Step();
    EXPECT_EQ(LabelOf(4), nullptr);
    EXPECT_TRUE(panel->Owner()->Children().empty());

    PlayerMabbex* own = StartRound();
    ASSERT_NE(own, nullptr);
    const Engine::Ref<ItemNearBonus> pointer(panel->Pointer());
    ASSERT_TRUE(pointer.Get());
    panel->Reaction(Qorv::Message::Connected, Qorv::MessageParameters(own));
    Step();
    EXPECT_EQ(pointer.Get(), nullptr) << "one pointer at a time";
    EXPECT_NE(panel->Pointer(), nullptr);
}

TEST_F(Labels, ThePointerShowsNothingUntilASearchFindsABonusHidesWhenItIsTakenAndFindsTheNextWithinTwoSeconds) {
    respawns->neutral->SetPosition({0.0f, 0.0f, 5.0f});
    manager->bonusesRandom = Qorv::Clamper{2.0f, 2.0f, 2.0f};
    PlayerMabbex* own = StartRound();
    ASSERT_NE(own, nullptr);
    ItemNearBonus* pointer = panel->Pointer();
    ASSERT_NE(pointer, nullptr);
    Engine::SceneObject* enabler = pointer->enabler.Get();
    Step();
    ASSERT_EQ(manager->BonusesOnScene().size(), 2u);
    EXPECT_EQ(pointer->CurrentBonus(), nullptr) << "the first search came before the bonuses";
    EXPECT_FALSE(enabler->ActiveSelf());

    Seconds(2.0);
    Engine::SceneObject* first = manager->BonusesOnScene().front();
    EXPECT_EQ(pointer->CurrentBonus(), first);
    EXPECT_TRUE(enabler->ActiveSelf());
    EXPECT_EQ(pointer->image->GetSprite().path, "UI/Icons/Bonuses/bonuses.speed.icon");
    // Not lifted: the bonus, 5 units up the screen from the point under the camera, is at (540, 1440).
    EXPECT_NEAR(pointer->RectTransform()->AnchoredPosition().x, 540.0f, 0.05f);
    EXPECT_NEAR(pointer->RectTransform()->AnchoredPosition().y, 1440.0f, 0.05f);

    manager->RemoveBonus(first);
    world->Destroy(first);
    Step(2);
    EXPECT_FALSE(enabler->ActiveSelf()) << "the taken bonus is no longer followed";
    Seconds(2.0);
    EXPECT_EQ(pointer->CurrentBonus(), manager->BonusesOnScene().front());
    EXPECT_TRUE(enabler->ActiveSelf());
    ExpectNoErrorLines();
}

// ---- running bonuses ----

TEST_F(Labels, ARunningBonusHasOneIconCountingDownThatHidesAtZeroAndARestartShowsItAgain) {
    PlayerMabbex* own = StartRound();
    ASSERT_NE(own, nullptr);
    Engine::UI::Sprite picture;
    picture.path = "UI/Icons/Bonuses/bonuses.x2.icon";
    own->StartBonus("x2", Qorv::MessageParameters(5.5f, picture));
    Step();
    Qorv::MABBEX::TimeBonusLogic* bonus = own->Bonus("x2");
    ASSERT_NE(bonus, nullptr);
    auto* icon = dynamic_cast<ItemTimeBonus*>(bonuses->Icon(bonus));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->Owner()->ActiveSelf());
    EXPECT_EQ(icon->icon->GetSprite().path, picture.path);
    EXPECT_EQ(icon->text->GetText(), "00:05");
    Seconds(2.0);
    EXPECT_EQ(icon->text->GetText(), "00:03");
    Seconds(4.0);
    EXPECT_FALSE(icon->Owner()->ActiveSelf()) << "run out";

    // Started again: the same icon, from the new time left.
    own->StartBonus("x2", Qorv::MessageParameters(8.5f, picture));
    Step();
    EXPECT_EQ(bonuses->Icon(bonus), icon);
    EXPECT_TRUE(icon->Owner()->ActiveSelf());
    EXPECT_EQ(icon->text->GetText(), "00:08");
    size_t doubles = 0;
    for (Engine::SceneObject* shown : bonuses->Owner()->Children()) doubles += shown->Name().ends_with("x2") ? 1 : 0;
    EXPECT_EQ(doubles, 1u) << "beside the starting shield's icon";

    // A bonus without a picture never shows one.
    own->StartBonus("speed", Qorv::MessageParameters(5.0f));
    Step();
    auto* bare = dynamic_cast<ItemTimeBonus*>(bonuses->Icon(own->Bonus("speed")));
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->Owner()->ActiveSelf());
}

} // namespace
} // namespace FollowersTest
