// A whole round of the edition's own scene, headless: from the base page, 120 s of the player's
// band among the nine rival bands and the walkers of the largest pool, to the result page with the
// bands ranked; back on the base page nothing of the round is left, and a second round starts
// clean. Under the sanitizers the run is many times slower: there the pool holds 150 walkers and
// the cap is 60, which still fills the ground, refills it and empties the pool within the round.
// And a short round of the same scene seen through its follow camera: a label over every band's
// leader (held at the screen's edge for leaders off screen), the pointer on the nearest bonus, no
// label left once the round is over, and back on the base page the daily bonus of the shipped data.
// And the pop-ups a won round brings back to the base page (the new rank, the new skin, the rating
// prompt): one at a time, each closed by its own button, the base page under them and left on
// screen, and nothing of them left waiting for the next round; and the rating prompt at most once
// a day until the player rates, on a wall clock moved by hand.

#include "action/match/contracts/GamePhase.h"
#include "action/ActionComponents.h"
#include "action/units/cameras/TopDownCamera.h"
#include "action/weapons/damage/ColliderInfo.h"
#include "content/ContentComponents.h"
#include "core/bus/ISubscriber.h"
#include "core/components/CoreComponents.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/Page.h"
#include "data/contracts/IRank.h"
#include "data/player/DataLong.h"
#include "data/player/DataResource.h"
#include "data/DataComponents.h"
#include "editions/followers/FollowersComponents.h"
#include "flow/FlowComponents.h"
#include "editions/followers/GameManagerMabbex.h"
#include "editions/followers/ProfileMabbex.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/bots/AIDispatcherSingle.h"
#include "editions/followers/labels/ItemContextPlayer.h"
#include "editions/followers/labels/ItemNearBonus.h"
#include "editions/followers/labels/PanelContextPlayers.h"
#include "editions/followers/data/DataObjectsMabbex.h"
#include "action/units/navigation/NavigationSystemNavMesh.h"
#include "core/contracts/IPayer.h"
#include "core/contracts/IUI.h"
#include "core/bus/EventsQueue.h"
#include "data/contracts/IRankSystem.h"
#include "editions/followers/base/WindowMainMenu.h"
#include "editions/followers/base/WindowResult.h"
#include "editions/followers/windows/WindowRankUp.h"
#include "ui/dialogs/WindowRateUs.h"
#include "editions/followers/bots/AIHollocks.h"
#include "editions/followers/shop/WindowSkinUnlocked.h"
#include "editions/followers/windows/WindowDailyBonusCommon.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/cameras/CameraComponents.h"
#include "engine/effects/EffectComponents.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/platform/DeviceMemory.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/CanvasComponents.h"
#include "engine/ui/SelectableComponents.h"
#include "engine/ui/Toggle.h"
#include "tests/support/SourceDir.h"
#include "ui/UIComponents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace FollowersTest {
namespace {

namespace ExtensionsBase = Qorv::ExtensionsBase;
using Qorv::GamePhase;
using Qorv::Message;
using Qorv::Page;
using Qorv::StaticType;
using Qorv::MABBEX::PlayerMabbex;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Small = true;
#else
constexpr bool Small = false;
#endif
// The largest pool: a device of the reference memory or more.
constexpr int DeviceMemory = 4096;
constexpr int Pool = Small ? 150 : 1000;

/// What the page router passes on: the timer's seconds and the ranked bands of the result page.
class RoundWatcher : public Qorv::ISubscriber {
public:
    std::string Description() const override { return "[RoundWatcher] "; }
    void SetDescription(const std::string&) override {}
    void Reaction(Message message, const Qorv::MessageParameters& parameters) override {
        if (message == Message::Timer) timer.push_back(Qorv::ExtensionMethods::Get<int32_t>(parameters, 0));
        if (message == Message::RequestPage && Qorv::ExtensionMethods::Get<Page>(parameters, 0) == Page::Result) {
            ++results;
            ranked = Qorv::ExtensionMethods::Get<std::vector<PlayerMabbex*>>(parameters, 0);
        }
    }
    std::vector<int> timer;
    int results = 0;
    std::vector<PlayerMabbex*> ranked;
};

class FullRound : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    void SetUp() override {
        previousAssets = Engine::Assets::Root().string();
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
        Engine::UI::RegisterCanvasComponents();
        Engine::UI::RegisterSelectableComponents();
        Engine::RegisterCameraComponents();
        Engine::RegisterNavigationComponents();
        Engine::RegisterPhysicsComponents();
        Engine::RegisterRenderComponents();
        Engine::RegisterEffectComponents();
        Qorv::RegisterCoreComponents();
        Qorv::RegisterDataComponents();
        Qorv::RegisterContentComponents();
        Qorv::UI::RegisterUIComponents();
        Qorv::RegisterFlowComponents();
        Qorv::RegisterActionComponents();
        Qorv::MABBEX::RegisterFollowersComponents();
        Engine::Platform::SetSystemMemoryMB(DeviceMemory);
        world = std::make_unique<Engine::World>();
        auto load = Engine::SceneLoader::LoadSceneByNameNow(*world, "Mabbex");
        ASSERT_TRUE(load && load->Succeeded());
        Step(30);
        manager = Qorv::MABBEX::GameManagerMabbex::Find();
        ASSERT_NE(manager, nullptr);
        dispatcher = dynamic_cast<Qorv::MABBEX::AIDispatcherSingle*>(
            ExtensionsBase::Instance<Qorv::IAIDispacther>(StaticType::AIDispatcher));
        ASSERT_NE(dispatcher, nullptr);
        if (Small) {
            dispatcher->maxNeutralsCount.current = static_cast<float>(Pool);
            dispatcher->maxNeutralsOnScene.current = 60.0f;
        }
        ExtensionsBase::AddSubscriber(StaticType::UI, &watcher);
    }

    void TearDown() override {
        ExtensionsBase::RemoveSubscriber(StaticType::UI, &watcher);
        if (auto* profile = dynamic_cast<Qorv::MABBEX::ProfileMabbex*>(
                ExtensionsBase::Exists(StaticType::ProfileCommon) ? ExtensionsBase::Instance<Qorv::IStatic>(StaticType::ProfileCommon)
                                                                  : nullptr))
            profile->OnApplicationQuit();
        world.reset();
        Engine::Platform::SetSystemMemoryMB(-1);
        Engine::Assets::SetRoot(previousAssets);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(Frame);
    }
    void Seconds(double seconds) { Step(static_cast<int>(seconds / Frame + 0.5)); }
    void ToUI(Message message, const Qorv::MessageParameters& parameters = {}) {
        ExtensionsBase::Reaction(StaticType::UI, message, parameters);
    }

    /// The player's band, shielded for the whole round so that it lives to the result page.
    PlayerMabbex* StartRound() {
        ToUI(Message::ToBattle);
        Step(3);
        const std::vector<Qorv::ColliderInfo*> group = manager->Group();
        PlayerMabbex* band = group.empty() ? nullptr : group.front()->Owner()->GetComponent<PlayerMabbex>();
        if (band) band->StartBonus("shield", Qorv::MessageParameters(float{130.0f}, int32_t{-1}));
        return band;
    }

    /// The objects of the world that belong to a round: units other than the display group's,
    /// bands, bonuses and gifts.
    int RoundObjects() const {
        int count = 0;
        const std::vector<Qorv::ColliderInfo*> shown = manager->Group();
        std::vector<Engine::SceneObject*> open(world->Roots().begin(), world->Roots().end());
        while (!open.empty()) {
            Engine::SceneObject* object = open.back();
            open.pop_back();
            for (size_t i = 0; i < object->ChildCount(); ++i) open.push_back(object->Child(i));
            auto* info = object->GetComponent<Qorv::ColliderInfo>();
            if (!info || std::find(shown.begin(), shown.end(), info) != shown.end()) continue;
            if (info->IsBonus()) continue; // bonuses stay on the ground until the next round starts
            ADD_FAILURE() << "left from the round: " << object->Name();
            ++count;
        }
        return count;
    }

    /// The component T of the scene's canvas (hidden ones too).
    template <class T>
    T* OnCanvas() const {
        Engine::SceneObject* canvas = world->FindByName("UI");
        return canvas ? canvas->GetComponentInChildren<T>(true) : nullptr;
    }
    /// A tap on the button at path under the window's object, and the frames of its press tween.
    void Press(Qorv::UI::Window* window, const std::string& path) {
        ASSERT_NE(window, nullptr);
        Engine::SceneObject* object = window->Owner()->Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->ActiveInHierarchy()) << path << " is not on screen";
        object->GetComponent<Engine::UI::Button>()->OnClick().Invoke();
        Step(30);
    }
    Qorv::DataLong* Long(const std::string& id) const {
        return ExtensionsBase::GetData<Qorv::DataLong>(Qorv::ReferenceType::Longs, id);
    }
    Qorv::DataResource* Resource(const std::string& id) const {
        return ExtensionsBase::GetData<Qorv::DataResource>(Qorv::ReferenceType::Resources, id);
    }
    Page CurrentPage() const { return ExtensionsBase::Instance<Qorv::IUI>(StaticType::UI)->CurrentPage(); }
    /// How many of the closed pop-ups (as ClosePopUps names them) were the rating prompt.
    static long RatingPrompts(const std::vector<std::string>& closed) {
        return std::count(closed.begin(), closed.end(), "WindowRateUs");
    }
    /// The pages the events queue still holds requests for, head first.
    std::vector<Page> Queued() const {
        std::vector<Page> pages;
        for (const Qorv::EventData& entry : ExtensionsBase::Instance<Qorv::EventsQueue>(StaticType::EventsQueue)->Queue())
            pages.push_back(Qorv::ExtensionMethods::Get<Page>(entry.Parameters(), 0));
        return pages;
    }
    /// The daily bonus of the launch taken, then a short round up to its result page, on a day
    /// the player has won a round already (so the base page's rating check asks).
    Qorv::MABBEX::WindowResult* RoundOnAWinningDay() {
        auto* daily = OnCanvas<Qorv::UI::WindowDailyBonusCommon>();
        if (daily && daily->OnScreen()) {
            daily->Collect();
            Step(30);
        }
        dispatcher->maxNeutralsCount.current = 150.0f;
        dispatcher->maxNeutralsOnScene.current = 60.0f;
        manager->timer = 3;
        const int results = watcher.results;
        if (!StartRound()) return nullptr;
        if (Qorv::DataLong* wins = Long("longs.wins.daily"); wins && wins->Value() == 0) wins->Set(1);
        Seconds(4.0);
        auto* result = OnCanvas<Qorv::MABBEX::WindowResult>();
        if (watcher.results != results + 1 || !result || !result->OnScreen()) return nullptr;
        return result;
    }

    /// Closes the pop-ups over the base page as a player would, one at a time as they come, each
    /// by its own button (a new day's bonus taken); gives their names in that order. Two on
    /// screen at once, or a pop-up without the base page under it, fail.
    std::vector<std::string> ClosePopUps() {
        auto* base = OnCanvas<Qorv::MABBEX::WindowMainMenu>();
        const std::vector<std::pair<Qorv::UI::Window*, std::string>> popUps = {
            {OnCanvas<Qorv::MABBEX::WindowRankUp>(), "Panel/Ok"},
            {OnCanvas<Qorv::MABBEX::WindowSkinUnlocked>(), "Panel/Ok"},
            {OnCanvas<Qorv::UI::WindowRateUs>(), "Panel/Close"},
            {OnCanvas<Qorv::UI::WindowDailyBonusCommon>(), "Panel/Get"}};
        std::vector<std::string> closed;
        for (size_t i = 0; i <= popUps.size(); ++i) {
            std::vector<std::pair<Qorv::UI::Window*, std::string>> shown;
            for (const auto& popUp : popUps)
                if (popUp.first && popUp.first->OnScreen()) shown.push_back(popUp);
            if (shown.empty()) break;
            EXPECT_EQ(shown.size(), 1u) << "pop-ups come one at a time";
            EXPECT_TRUE(base && base->OnScreen()) << "the base page under " << shown.front().first->Owner()->Name();
            Press(shown.front().first, shown.front().second);
            closed.push_back(shown.front().first->Owner()->Name());
        }
        return closed;
    }

    std::string previousAssets;
    Engine::TempDataFolder folder;
    // The wall clock the rating prompt's wait and the daily bonus read: moved by hand.
    Engine::ManualClock clock;
    Engine::LogCapture log;
    std::unique_ptr<Engine::World> world;
    Qorv::MABBEX::GameManagerMabbex* manager = nullptr;
    Qorv::MABBEX::AIDispatcherSingle* dispatcher = nullptr;
    RoundWatcher watcher;
};

TEST_F(FullRound, ARoundPlaysFromTheBasePageToTheRankedResultAndLeavesNothingForTheNext) {
    ToUI(Message::RequestPage, Qorv::MessageParameters(Page::Base));
    Step(2);
    ASSERT_EQ(manager->Group().size(), 9u) << "the display group: the leader and eight followers";

    PlayerMabbex* own = StartRound();
    ASSERT_NE(own, nullptr);
    Step(2);
    EXPECT_EQ(dispatcher->PoolCount() + dispatcher->TeamCount(-1), Pool) << "the whole pool made at once";
    Seconds(10.0);
    EXPECT_EQ(dispatcher->Bands().size(), 9u);
    EXPECT_GT(dispatcher->TeamCount(-1), 0);
    Seconds(112.0);

    // The timer ran its 120 seconds down and the result page came with every band ranked.
    ASSERT_EQ(watcher.results, 1);
    ASSERT_EQ(watcher.timer.size(), 120u);
    EXPECT_EQ(watcher.timer.front(), 119);
    EXPECT_EQ(watcher.timer.back(), 0);
    ASSERT_EQ(watcher.ranked.size(), 10u);
    for (size_t i = 0; i < watcher.ranked.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(watcher.ranked[i]->Position(), static_cast<int>(i) + 1);
        if (i == 0) continue;
        const PlayerMabbex* before = watcher.ranked[i - 1];
        const PlayerMabbex* band = watcher.ranked[i];
        EXPECT_TRUE(!before->IsDead() || band->IsDead()) << "the dead rank last";
        if (!before->IsDead() && !band->IsDead()) {
            EXPECT_GE(before->Count(), band->Count());
        }
    }
    EXPECT_FALSE(own->IsDead());
    int units = 0;
    for (PlayerMabbex* band : watcher.ranked) units += band->Count();
    EXPECT_GT(units, 10) << "the bands gathered walkers";

    // Back to the base page: the round's bands, members, walkers, pool and gifts are gone.
    ToUI(Message::ToHangar);
    ToUI(Message::RequestPage, Qorv::MessageParameters(Page::Base));
    Step(3);
    EXPECT_TRUE(manager->GetPlayers().empty());
    EXPECT_TRUE(dispatcher->Bots().empty());
    EXPECT_EQ(dispatcher->PoolCount(), 0);
    EXPECT_EQ(RoundObjects(), 0);
    ASSERT_EQ(manager->Group().size(), 9u);

    // A second round starts as the first did.
    PlayerMabbex* again = StartRound();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, own);
    Seconds(10.0);
    EXPECT_EQ(dispatcher->Bands().size(), 9u);
    EXPECT_EQ(manager->GetPlayers().size(), 10u);
    EXPECT_FALSE(again->IsDead());
    EXPECT_EQ(watcher.timer.back(), 110);
    for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;
}

TEST_F(FullRound, EveryBandsLeaderHasItsLabelThroughTheFollowCameraNoLabelOutlivesTheRoundAndTheFirstRoundUnlocksASkin) {
    dispatcher->maxNeutralsCount.current = 150.0f;
    dispatcher->maxNeutralsOnScene.current = 60.0f;
    manager->timer = 20;
    manager->bonusesTimer = 1.0f;
    ToUI(Message::RequestPage, Qorv::MessageParameters(Page::Base));
    Step(2);
    auto* camera = dynamic_cast<Qorv::TopDownCamera*>(ExtensionsBase::Instance<Qorv::IMainCamera>(StaticType::MainCamera));
    ASSERT_NE(camera, nullptr) << "the scene's main camera is the follow rig";
    ASSERT_FALSE(manager->Group().empty());
    EXPECT_EQ(camera->target.Get(), manager->Group().front()->Model()) << "the base page's leader";
    Engine::SceneObject* canvas = world->FindByName("UI");
    ASSERT_NE(canvas, nullptr);
    auto* panel = canvas->GetComponentInChildren<Qorv::MABBEX::PanelContextPlayers>(true);
    ASSERT_NE(panel, nullptr);

    PlayerMabbex* own = StartRound();
    ASSERT_NE(own, nullptr);
    Seconds(8.0);
    const glm::vec3 rig = camera->transform->Position();
    const glm::vec3 leader = own->Owner()->Position();
    EXPECT_LT(glm::length(glm::vec2(rig.x - leader.x, rig.z - leader.z)), 1.0f) << "the rig stands over the leader";

    const std::vector<PlayerMabbex*> bands = manager->GetPlayers();
    ASSERT_EQ(bands.size(), 10u);
    int offScreen = 0;
    for (PlayerMabbex* band : bands) {
        SCOPED_TRACE(band->Nick());
        auto* label = dynamic_cast<Qorv::MABBEX::ItemContextPlayer*>(panel->Label(band->Team()));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Player(), band);
        EXPECT_TRUE(label->Owner()->ActiveInHierarchy());
        EXPECT_EQ(label->nick->Owner()->ActiveSelf(), label->OnScreen());
        ASSERT_NE(band->Rank(), nullptr);
        EXPECT_EQ(label->rankIcon->GetSprite().path, band->Rank()->Icon() + ".png") << "the band's rank";
        if (label->OnScreen()) continue;
        ++offScreen;
        const glm::vec2 at = label->RectTransform()->AnchoredPosition();
        const glm::vec2 area = panel->RectTransform()->GetRect().Size();
        EXPECT_GE(at.x, label->offsetUp.x - 0.5f);
        EXPECT_LE(at.x, area.x - label->offsetDown.x + 0.5f);
        EXPECT_GE(at.y, label->offsetUp.y - 0.5f);
        EXPECT_LE(at.y, area.y - label->offsetDown.y + 0.5f);
    }
    auto* ownLabel = dynamic_cast<Qorv::MABBEX::ItemContextPlayer*>(panel->Label(0));
    ASSERT_NE(ownLabel, nullptr);
    EXPECT_TRUE(ownLabel->OnScreen()) << "the camera looks at the own leader";
    EXPECT_GT(offScreen, 0) << "rival leaders start 50 m away, off screen";

    Qorv::MABBEX::ItemNearBonus* pointer = panel->Pointer();
    ASSERT_NE(pointer, nullptr);
    EXPECT_NE(pointer->CurrentBonus(), nullptr) << "bonuses are laid every second";
    EXPECT_TRUE(pointer->enabler->ActiveSelf());

    Seconds(13.0);
    ASSERT_EQ(watcher.results, 1) << "the round's end";
    ToUI(Message::ToHangar);
    ToUI(Message::RequestPage, Qorv::MessageParameters(Page::Base));
    Step(3);
    EXPECT_TRUE(canvas->GetComponentsInChildren<Qorv::MABBEX::ItemContextPlayer>(true).empty());
    for (int team = 0; team <= 9; ++team) EXPECT_EQ(panel->Label(team), nullptr) << team;
    if (Qorv::MABBEX::ItemNearBonus* left = panel->Pointer()) {
        EXPECT_FALSE(left->enabler->ActiveSelf()) << "the pointer shows nothing once its band is gone";
    }
    ASSERT_FALSE(manager->Group().empty());
    EXPECT_EQ(camera->target.Get(), manager->Group().front()->Model()) << "back on the base page's leader";

    // The first round played unlocked the first priced skin, presented once back on the base page;
    // the daily bonus came at launch and does not come again today.
    auto* unlocked = canvas->GetComponentInChildren<Qorv::MABBEX::WindowSkinUnlocked>(true);
    auto* daily = canvas->GetComponentInChildren<Qorv::UI::WindowDailyBonusCommon>(true);
    ASSERT_TRUE(unlocked && daily);
    ASSERT_TRUE(unlocked->OnScreen());
    ASSERT_NE(unlocked->Skin(), nullptr);
    EXPECT_EQ(unlocked->Skin()->ReferenceId(), "unit.red");
    Engine::SceneObject* ok = unlocked->Owner()->Find("Panel/Ok");
    ASSERT_NE(ok, nullptr);
    ok->GetComponent<Engine::UI::Button>()->OnClick().Invoke();
    Step(30);
    EXPECT_FALSE(unlocked->OnScreen()) << "one skin, one pop-up";
    EXPECT_FALSE(daily->OnScreen());
    for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;
}

// At launch the scene asks for its base page: a new player meets the daily bonus there (no skin
// is new: the starting and the neutral skin were the player's from the start, the priced ones
// wait for rounds played), and the navigation mesh was baked once before any unit stood on it,
// so the bots walk its ways.
TEST_F(FullRound, TheLaunchOpensTheBasePageWithTheDailyBonusAndTheBotsWalkTheMeshBakedOnce) {
    dispatcher->maxNeutralsCount.current = 150.0f;
    dispatcher->maxNeutralsOnScene.current = 60.0f;
    manager->timer = 6;
    Engine::SceneObject* canvas = world->FindByName("UI");
    ASSERT_NE(canvas, nullptr);
    auto* ui = ExtensionsBase::Instance<Qorv::IUI>(StaticType::UI);
    EXPECT_EQ(ui->CurrentPage(), Page::DailyBonus) << "the base page, then its daily bonus over it";
    auto* unlocked = canvas->GetComponentInChildren<Qorv::MABBEX::WindowSkinUnlocked>(true);
    auto* daily = canvas->GetComponentInChildren<Qorv::UI::WindowDailyBonusCommon>(true);
    ASSERT_TRUE(unlocked && daily);
    EXPECT_FALSE(unlocked->OnScreen());
    ASSERT_TRUE(daily->OnScreen());
    auto* coins = ExtensionsBase::GetData<Qorv::DataResource>(Qorv::ReferenceType::Resources, "resources.coins");
    ASSERT_NE(coins, nullptr);
    const double before = coins->Value();
    daily->Collect();
    EXPECT_DOUBLE_EQ(coins->Value(), before + 50.0) << "the first day";
    Step(30);
    EXPECT_FALSE(daily->OnScreen());

    auto* skins = ExtensionsBase::GetDatas<Qorv::MABBEX::DataUnitsMabbex>(Qorv::ReferenceType::Units);
    ASSERT_NE(skins, nullptr);
    auto* payer = dynamic_cast<Qorv::IPayer*>(ExtensionsBase::Instance<Qorv::IStatic>(StaticType::ProfileCommon));
    for (const auto& item : skins->Items()) {
        auto* skin = dynamic_cast<Qorv::MABBEX::DataUnitMabbex*>(item.get());
        ASSERT_NE(skin, nullptr);
        SCOPED_TRACE(skin->ReferenceId());
        const bool priced = skin->Reference()->CanBuy();
        EXPECT_EQ(skin->Available(payer), !priced) << "a priced skin is bought or earned";
        EXPECT_EQ(skin->Show(), !priced) << "only a skin that becomes available is presented";
    }

    Engine::NavMeshData* mesh = Engine::NavMesh::Active(*world);
    ASSERT_NE(mesh, nullptr) << "baked when the scene started";
    auto* navigation = dynamic_cast<Qorv::NavigationSystemNavMesh*>(ExtensionsBase::Instance<Qorv::INavigation>(StaticType::Navigation));
    ASSERT_NE(navigation, nullptr);
    // Across the ground's middle, where the display group stands: no hole of a unit's body.
    const std::vector<glm::vec3> across = navigation->GetWay(glm::vec3(-60.0f, 0.0f, 0.0f), glm::vec3(60.0f, 0.0f, 0.0f), nullptr);
    ASSERT_EQ(across.size(), 2u) << "a straight way over the open ground";
    EXPECT_NEAR(across.back().x, 60.0f, 0.5f);

    ASSERT_NE(StartRound(), nullptr);
    Seconds(3.0);
    int walking = 0;
    for (Qorv::BOTS::AIHollocks* bot : dispatcher->Bots()) {
        const Engine::NavMeshPath* path = navigation->PathOf(bot);
        if (path && path->Corners().size() >= 2) ++walking;
    }
    EXPECT_GT(walking, 0) << "the bots ask the mesh for their ways";
    Seconds(5.0);
    ASSERT_EQ(watcher.results, 1);
    ToUI(Message::ToHangar);
    ToUI(Message::RequestPage, Qorv::MessageParameters(Page::Base));
    Step(3);
    EXPECT_EQ(Engine::NavMesh::Active(*world), mesh) << "baked once";
    for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;
}

// A round that brings a new rank and a new skin on a day the player has won: back on the base page
// the rank's pop-up, the skin's and the rating prompt come one at a time, in the order they were
// asked for, each once and closed by its own button; the base page stays under them and is on
// screen, alone, once they are closed, with nothing left waiting in the events queue.
TEST_F(FullRound, ARankASkinAndAWinningDayComeOneAtATimeOverTheBasePageAndLeaveIt) {
    Qorv::MABBEX::WindowResult* result = RoundOnAWinningDay();
    ASSERT_NE(result, nullptr);
    auto* base = OnCanvas<Qorv::MABBEX::WindowMainMenu>();
    auto* rankUp = OnCanvas<Qorv::MABBEX::WindowRankUp>();
    auto* skin = OnCanvas<Qorv::MABBEX::WindowSkinUnlocked>();
    ASSERT_TRUE(base && rankUp && skin) << "the scene's base page and pop-ups";
    // Just short of the next rank: the round's place reward passes it.
    auto* ranks = ExtensionsBase::Instance<Qorv::IRankSystem>(StaticType::RankSystem);
    auto* experience = ExtensionsBase::GetData<Qorv::DataResource>(Qorv::ReferenceType::Resources, "resources.experience");
    ASSERT_TRUE(ranks && experience);
    Qorv::IRank* next = nullptr;
    for (int i = 0; !next && ranks->GetRank(i) != ranks->GetRank(i + 1); ++i)
        if (ranks->GetRank(i + 1)->Cost() > experience->Value()) next = ranks->GetRank(i + 1);
    ASSERT_NE(next, nullptr);
    experience->Set(next->Cost() - 0.5);

    Press(result, "Panel/SingleReward");
    ASSERT_EQ(ranks->Current(), next);
    EXPECT_EQ(ClosePopUps(), (std::vector<std::string>{"WindowRankUp", "WindowSkinUnlocked", "WindowRateUs"}));
    EXPECT_EQ(rankUp->Rank(), next);
    ASSERT_NE(skin->Skin(), nullptr);
    EXPECT_EQ(skin->Skin()->ReferenceId(), "unit.red");

    Seconds(2.0);
    EXPECT_EQ(CurrentPage(), Page::Base);
    EXPECT_TRUE(base->OnScreen());
    EXPECT_TRUE(base->Owner()->Find("Play")->ActiveInHierarchy());
    EXPECT_TRUE(ClosePopUps().empty()) << "no pop-up comes later";
    EXPECT_EQ(Queued(), std::vector<Page>{}) << "nothing waits for the next window to hide";
}

// What the base page asks for while it is the page shown comes there, not when the base page next
// hides, which is the next round's start: a day after the last rating prompt, on a winning day,
// the start bonus granted on the base page refreshes it, and its rating check asks again.
TEST_F(FullRound, NothingTheBasePageAsksForComesOverTheNextRound) {
    Qorv::MABBEX::WindowResult* result = RoundOnAWinningDay();
    ASSERT_NE(result, nullptr);
    Press(result, "Panel/SingleReward");
    const std::vector<std::string> first = ClosePopUps();
    EXPECT_NE(std::find(first.begin(), first.end(), "WindowSkinUnlocked"), first.end());
    EXPECT_NE(std::find(first.begin(), first.end(), "WindowRateUs"), first.end());

    Qorv::DataLong* startBonus = Long("longs.peoples.bonus");
    ASSERT_NE(startBonus, nullptr);
    clock.Advance(86401.0);
    startBonus->Set(3);
    Step(2);
    EXPECT_EQ(RatingPrompts(ClosePopUps()), 1) << "the next day's prompt, on the base page";
    EXPECT_EQ(Queued(), std::vector<Page>{});

    auto* base = OnCanvas<Qorv::MABBEX::WindowMainMenu>();
    ASSERT_NE(base, nullptr);
    Press(base, "Play");
    Seconds(1.0);
    EXPECT_TRUE(manager->InRound());
    EXPECT_NE(CurrentPage(), Page::RateUs);
    EXPECT_TRUE(world->FindByName("UI")->Find("RoundHud")->ActiveSelf()) << "the round's HUD";
    EXPECT_FALSE(base->OnScreen());
    auto* rating = OnCanvas<Qorv::UI::WindowRateUs>();
    EXPECT_TRUE(!rating || !rating->OnScreen());

    // The round's end takes the start bonus back behind the result page, a day later again: the
    // base page is not on screen there and asks for nothing; back on it, it asks once.
    clock.Advance(86401.0);
    Seconds(4.0);
    result = OnCanvas<Qorv::MABBEX::WindowResult>();
    ASSERT_TRUE(result && result->OnScreen());
    EXPECT_EQ(startBonus->Value(), 0);
    // What the round itself brought (a rank, a skin) may wait here for the base page; the rating
    // prompt may not.
    const std::vector<Page> waiting = Queued();
    EXPECT_EQ(std::count(waiting.begin(), waiting.end(), Page::RateUs), 0);
    Press(result, "Panel/SingleReward");
    const std::vector<std::string> last = ClosePopUps();
    EXPECT_EQ(std::count(last.begin(), last.end(), "WindowRateUs"), 1);
    EXPECT_EQ(CurrentPage(), Page::Base);
}

// The rating prompt of a winning day comes once on the base page and restarts its day's wait
// (kept in the player's "resources.timeRateUs", which the edition's player data has from the
// start); closed without rating, the base page's later refreshes of that day (a start bonus,
// another round) ask for nothing; once the day has passed, strictly, it comes once more.
TEST_F(FullRound, TheRatingPromptOfAWinningDayComesOnceADayUntilThePlayerRates) {
    Qorv::DataResource* stamp = Resource("resources.timeRateUs");
    ASSERT_NE(stamp, nullptr) << "the prompt's time resource is in the new player's data";
    EXPECT_EQ(stamp->Value(), 0.0);
    Qorv::DataLong* startBonus = Long("longs.peoples.bonus");
    ASSERT_NE(startBonus, nullptr);
    auto refresh = [&] {
        startBonus->Set(startBonus->Value() + 1);
        Step(2);
    };

    Qorv::MABBEX::WindowResult* result = RoundOnAWinningDay();
    ASSERT_NE(result, nullptr);
    Press(result, "Panel/SingleReward");
    EXPECT_EQ(RatingPrompts(ClosePopUps()), 1) << "the first base page of a winning day";
    const double asked = stamp->Value();
    EXPECT_EQ(asked, clock.Now()) << "the wait restarts when the prompt is queued";

    refresh();
    EXPECT_TRUE(ClosePopUps().empty()) << "a start bonus the same day";
    result = RoundOnAWinningDay();
    ASSERT_NE(result, nullptr);
    Press(result, "Panel/SingleReward");
    EXPECT_EQ(RatingPrompts(ClosePopUps()), 0) << "another won round the same day";
    clock.Set(asked + 86400.0);
    refresh();
    EXPECT_EQ(RatingPrompts(ClosePopUps()), 0) << "a day to the second is not past";
    EXPECT_EQ(Queued(), std::vector<Page>{});
    EXPECT_EQ(stamp->Value(), asked);

    clock.Advance(1.0);
    refresh();
    EXPECT_EQ(RatingPrompts(ClosePopUps()), 1) << "the day has passed";
    EXPECT_EQ(stamp->Value(), clock.Now());
    refresh();
    EXPECT_EQ(RatingPrompts(ClosePopUps()), 0);

    // Rated, it never comes again.
    clock.Advance(86401.0);
    refresh();
    auto* rating = OnCanvas<Qorv::UI::WindowRateUs>();
    ASSERT_TRUE(rating && rating->OnScreen());
    rating->Owner()->Find("Panel/Stars/Star4")->GetComponent<Engine::UI::Toggle>()->SetIsOn(true);
    Press(rating, "Panel/Ok");
    EXPECT_FALSE(rating->OnScreen());
    ClosePopUps();
    clock.Advance(3 * 86401.0);
    refresh();
    EXPECT_EQ(RatingPrompts(ClosePopUps()), 0) << "rated";
    EXPECT_EQ(Queued(), std::vector<Page>{});
    EXPECT_EQ(CurrentPage(), Page::Base);
    EXPECT_FALSE(log.Contains("timeRateUs", Engine::LogLevel::Error));
    EXPECT_FALSE(log.Contains("bools.rateUs", Engine::LogLevel::Warning));
}

} // namespace
} // namespace FollowersTest
