#pragma once

// A follower-gathering world for the edition's tests: the file store, the edition's designer-data
// container read from a designer text in the field form, and its profile, loaded over a temporary
// data folder and stepped 1/60 s a frame.

#include "editions/followers/ProfileMabbex.h"
#include "editions/followers/ReferencesContainerMabbex.h"
#include "engine/Files.h"
#include "engine/IRandomSource.h"
#include "engine/LogCapture.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace FollowersTest {

/// Skins: a neutral one, a default one, one priced 100 coins, one of price 0 and one locked
/// behind a quest. Effects: two recruit effects and two permanent ones, the first of each group
/// default. The player starts with 150 coins.
extern const char* const SmallDesign;

/// A random source that gives the scripted whole numbers in turn (held to the asked range), and
/// the middle of a float range.
class ScriptedRandom : public Engine::IRandomSource {
public:
    explicit ScriptedRandom(std::vector<int> values);
    ~ScriptedRandom() override;
    int Range(int min, int max) override;
    float Range(float min, float max) override;

private:
    std::vector<int> values;
    size_t next = 0;
    Engine::IRandomSource* previous = nullptr;
};

class FollowersWorld : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    FollowersWorld();
    ~FollowersWorld() override;

    /// A new world with the design (field-form JSON of the container's collections); frames run
    /// until the profile has loaded.
    void Build(const std::string& design = SmallDesign);
    /// The world again over the same data folder, as the next run of the game.
    void Restart();
    void Step(int frames = 1);
    void Seconds(double seconds);
    /// Fails the test for every error line logged so far.
    void ExpectNoErrorLines() const;

    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    std::unique_ptr<Engine::World> world;
    Qorv::MABBEX::ProfileMabbex* profile = nullptr;
    Qorv::MABBEX::ReferencesContainerMabbex* container = nullptr;

    /// Runs in Build after the file store and the container exist, before the profile is made.
    virtual void BeforeProfile() {}

private:
    std::string design;
};

} // namespace FollowersTest

#include "action/units/contracts/IAIDispacther.h"
#include "core/contracts/IADS.h"
#include "core/contracts/IAnalitycs.h"
#include "core/contracts/IEffects.h"
#include "core/contracts/IMainCamera.h"
#include "action/units/contracts/IRespawnController.h"
#include "core/contracts/IUI.h"
#include "core/registry/StaticBehaviour.h"
#include "core/types/Page.h"
#include "editions/followers/GameManagerMabbex.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/data/DataObjectsMabbex.h"

namespace Qorv::BOTS {
class AI;
}

namespace FollowersTest {

/// The UI service as a round sees it: the current page, and every message it is sent, passed on
/// to its subscribers as the page router does (a page request also becomes the current page).
class StandInUI : public Qorv::StaticBehaviour, public Qorv::IUI {
public:
    struct Received {
        Qorv::Message message;
        Qorv::MessageParameters parameters;
    };
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::UI; }
    Qorv::Page CurrentPage() const override { return page; }
    float K() const override { return 1.0f; }
    void Reaction(Qorv::Message message, const Qorv::MessageParameters& parameters) override;
    /// The page changes as the router would change it, and Message::SetPage goes to the subscribers.
    void Show(Qorv::Page value);
    size_t Count(Qorv::Message message) const;
    /// The parameters of the last message of that kind, or nullptr.
    const Qorv::MessageParameters* Last(Qorv::Message message) const;

    Qorv::Page page = Qorv::Page::Base;
    std::vector<Received> received;
};

/// The effects service: every effect played is a new object named "Effect <id>"; pooled effects
/// are recorded by id.
class StandInEffects : public Qorv::StaticBehaviour, public Qorv::IEffects {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Effects; }
    Engine::SceneObject* Container() override { return Owner(); }
    void Play(int, Engine::SceneObject*, bool) override {}
    Engine::SceneObject* Play(int id, glm::vec3 position, glm::quat rotation) override;
    void Play(Qorv::HitType, const Engine::PhysicsMaterial*, glm::vec3, glm::vec3) override {}
    void Play(Qorv::HitType, const Engine::RaycastHit&) override {}
    void PutIntoPool(int id, Engine::ParticleSystem*) override { pooled.push_back(id); }

    std::vector<int> played;
    std::vector<int> pooled;
};

/// The main camera: the last target it was given.
class StandInCamera : public Qorv::StaticBehaviour, public Qorv::IMainCamera {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::MainCamera; }
    Engine::Camera* Camera() const override { return nullptr; }
    void SetTarget(Engine::SceneObject* value) override { target.Reset(value); }
    Engine::Ref<Engine::SceneObject> target;
};

/// The spawn points: one point for team 0 at a place, or none, and one neutral point, or none.
class StandInRespawns : public Qorv::StaticBehaviour, public Qorv::IRespawnController {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::RespawnController; }
    Engine::SceneObject* GetPoint(int team, float) override {
        return team == 0 ? point.Get() : team == -1 ? neutral.Get() : nullptr;
    }
    Engine::Ref<Engine::SceneObject> point;
    Engine::Ref<Engine::SceneObject> neutral;
};

/// The bot dispatcher: the walkers it is asked to spawn, by place and count; a bot it is handed
/// is equipped for the round as a unit of its team, in the skin, with a brain.
class RecordingDispatcher : public Qorv::StaticBehaviour, public Qorv::IAIDispacther {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::AIDispatcher; }
    const std::vector<std::string>& Nicks() const override { return nicks; }
    void SpawnBots(glm::vec3 position, int count) override;
    void SetBot(Qorv::ColliderInfo* bot, int team, Qorv::Data* data) override;
    std::vector<std::string> nicks;
    std::vector<std::pair<glm::vec3, int>> spawned;
    int bots = 0;
};

/// The analytics service: every event sent, in order.
class RecordingAnalytics : public Qorv::StaticBehaviour, public Qorv::IAnalitycs {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Analitycs; }
    void SendEvent(std::string_view name, const Engine::ValueDict& parameters) override;
    std::vector<std::pair<std::string, Engine::ValueDict>> events;
};

/// The ads service: an ad is ready unless told otherwise; a shown ad is held until Finish gives
/// its outcome, as a real ad ends frames later.
class StandInAds : public Qorv::StaticBehaviour, public Qorv::IADS {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::AdsManager; }
    bool AdAvailable(std::string_view placementId) override;
    void ShowAds(std::string_view placementId, std::function<void(bool)> callback) override;
    /// Ends the ad that is showing with the outcome.
    void Finish(bool watched);

    bool ready = true;
    int shown = 0;
    std::function<void(bool)> pending;
};

/// A follower round's world: every component kind registered as the program registers them, the
/// edition's designer data ("mabbex/designer.json") and round settings ("mabbex/round.json") from
/// the assets, the routine host, and stand-ins for the UI, the effects, the main camera and the
/// spawn points.
class RoundWorld : public FollowersWorld {
protected:
    RoundWorld();
    ~RoundWorld() override;
    void SetUp() override;
    void BeforeProfile() override;

    Qorv::MABBEX::DataUnitMabbex* Skin(const std::string& id);
    /// A band leader of the team at a place, equipped for the round and started.
    Qorv::MABBEX::PlayerMabbex* Leader(int team, glm::vec3 at = glm::vec3(0.0f));
    /// The round from the base page with the default skin: the player's band, started (nullptr
    /// when it did not start).
    Qorv::MABBEX::PlayerMabbex* StartRound();
    /// A neutral walker at a place, equipped for the round, with its brain.
    Qorv::BOTS::AI* Walker(glm::vec3 at = glm::vec3(0.0f));

    /// The game manager's designer data read from round.json, and its layers applied.
    Qorv::MABBEX::GameManagerMabbex* manager = nullptr;
    StandInUI* ui = nullptr;
    StandInEffects* effects = nullptr;
    StandInCamera* camera = nullptr;
    StandInRespawns* respawns = nullptr;

private:
    std::string previousAssets;
};

} // namespace FollowersTest

namespace Qorv {
class RespawnController;
}

namespace FollowersTest {

/// The respawn-point service over a square field of side x side neutral spawn points, step metres
/// apart and centred on the origin, with one team-0 point at the origin; registered last, so it
/// takes the service's key from any stand-in. The points join it on the next frame.
Qorv::RespawnController* MakeSpawnField(Engine::World& world, int side, float step);

} // namespace FollowersTest
