#include "tests/editions/followers/FollowersFixture.h"

#include "core/files/Files.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"

#include <algorithm>

namespace FollowersTest {

// The red skin's 100 coins fit into the starting 150 and leave 50. The four effectId values
// differ, so a recorded id tells which effect was played.
const char* const SmallDesign = R"({
  "resources": {"items": [{"id": "resources.coins", "defaultValue": 150}]},
  "units": {"items": [
    {"id": "unit.neutral", "isNeutral": true, "mesh": "Capsule"},
    {"id": "unit.default", "isDefault": true, "mesh": "Capsule", "meshHQ": "Cylinder"},
    {"id": "unit.red", "mesh": "Capsule", "price": {"resourceType": 1, "resourceId": "resources.coins", "amount": 100.0}},
    {"id": "unit.free", "price": {"id": "free.price", "resourceType": 1, "resourceId": "resources.coins", "amount": 0.0}},
    {"id": "unit.locked", "requirement": {"questId": "quests.gifts", "level": 2}}
  ]},
  "effects": {"items": [
    {"id": "effect.recruit.a", "objectGroup": 1, "isDefault": true, "effectId": 11},
    {"id": "effect.recruit.b", "objectGroup": 1, "effectId": 12},
    {"id": "effect.permanent.a", "objectGroup": 2, "isDefault": true, "effectId": 21},
    {"id": "effect.permanent.b", "objectGroup": 2, "effectId": 22, "icon": "UI/Icons/Own"}
  ]}
})";

// Installs itself for the whole program and keeps the source it replaced. Nested sources must
// therefore be destroyed in reverse order, or the wrong one is put back.
ScriptedRandom::ScriptedRandom(std::vector<int> values) : values(std::move(values)) {
    previous = Engine::Random::SetSource(this);
}

ScriptedRandom::~ScriptedRandom() { Engine::Random::SetSource(previous); }

int ScriptedRandom::Range(int min, int max) {
    // An empty range returns min without using up a scripted value, so the script stays in step
    // with the calls that have a real choice.
    if (max <= min || values.empty()) return min;
    // The script starts again when it runs out. With values {7, 1}, three calls of Range(0, 5)
    // give 4 (7 held to max - 1), 1 and 4 again.
    const int value = values[next++ % values.size()];
    return std::clamp(value, min, max - 1);
}

// Uses no scripted value, so float requests between whole-number ones don't shift the script.
float ScriptedRandom::Range(float min, float max) { return (min + max) * 0.5f; }

namespace {

// The container's collection fields alone, as a designer file holds them.
struct Collections {
    Qorv::MABBEX::ReferencesContainerMabbex* container;
    // Lets ReadFields visit the collections only; the container's other fields are neither asked
    // for nor changed.
    void DeclareFields(Engine::FieldVisitor& v) { container->DeclareCollections(v); }
};

} // namespace

FollowersWorld::FollowersWorld() = default;

FollowersWorld::~FollowersWorld() {
    // The profile lives in the world, so it must hear of the quit before the world is destroyed.
    if (profile) profile->OnApplicationQuit();
    world.reset();
}

void FollowersWorld::Build(const std::string& text) {
    // Restart passes the stored design itself, which makes this a harmless self-assignment. From
    // here on the stored copy is the one used.
    design = text;
    if (profile) profile->OnApplicationQuit();
    // Cleared at once because a failed ASSERT below returns early, and the destructor would
    // otherwise call into a destroyed profile.
    profile = nullptr;
    world.reset();
    world = std::make_unique<Engine::World>();
    auto* files = world->CreateObject("Files")->AddComponent<Qorv::Files>();
    for (auto [type, name] : std::vector<std::pair<Qorv::ReferenceType, const char*>>{
             {Qorv::ReferenceType::Resources, "resources"}, {Qorv::ReferenceType::Strings, "strings"},
             {Qorv::ReferenceType::Bools, "bools"}, {Qorv::ReferenceType::Longs, "longs"},
             {Qorv::ReferenceType::Units, "units"}, {Qorv::ReferenceType::Quests, "quests"},
             {Qorv::ReferenceType::RewardsCounter, "rewardsCounter"}, {Qorv::ReferenceType::Tops, "tops"},
             {Qorv::ReferenceType::Effects, "effects"}}) {
        Qorv::FileSettings file;
        // Each reference type gets its own file, for example "mabbex/players/units.json" for
        // Units.
        file.path = std::string("mabbex/players/") + name + ".json";
        file.referenceType = type;
        files->settings.push_back(file);
    }
    Qorv::FileSettings legacy;
    legacy.path = "mabbex/profile.json";
    legacy.type = Qorv::FileType::Profile;
    files->settings.push_back(legacy);
    container = world->CreateObject("References")->AddComponent<Qorv::MABBEX::ReferencesContainerMabbex>();
    std::string error;
    std::optional<Engine::Value> parsed = Engine::Json::Parse(design, &error);
    ASSERT_TRUE(parsed && parsed->AsDict()) << error;
    Collections fields{container};
    // The designer data has to be in the container before the profile is made, as the profile
    // starts loading over it in the frames below.
    Engine::ReadFields(fields, *parsed->AsDict());
    BeforeProfile();
    profile = world->CreateObject("Profile")->AddComponent<Qorv::MABBEX::ProfileMabbex>();
    // Loading takes a number of frames, so it is given at most 120 of them, 2 seconds of game
    // time, before the test fails instead of hanging.
    for (int i = 0; i < 120 && !profile->IsLoaded(); ++i) Step();
    ASSERT_TRUE(profile->IsLoaded());
}

void FollowersWorld::Restart() { Build(design); }

void FollowersWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) world->Step(Frame);
}

void FollowersWorld::ExpectNoErrorLines() const {
    for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;
}

// Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number doesn't lose
// one: 2.2 s gives 132 frames, 0.01 s gives 1 and 0.005 s gives none.
void FollowersWorld::Seconds(double seconds) { Step(static_cast<int>(seconds / Frame + 0.5)); }

} // namespace FollowersTest

// ---- a round's world ----

#include "action/ActionComponents.h"
#include "action/units/bots/AI.h"
#include "action/units/controllers/PController.h"
#include "data/player/Data.h"
#include "action/units/InputController.h"
#include "action/weapons/damage/ColliderInfo.h"
#include "action/weapons/damage/ColliderInfoContainer.h"
#include "content/ContentComponents.h"
#include "core/components/CoreComponents.h"
#include "core/registry/ExtensionsBase.h"
#include "core/routines/Routines.h"
#include "data/DataComponents.h"
#include "editions/followers/FollowersComponents.h"
#include "engine/Assets.h"
#include "engine/effects/EffectComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "tests/support/SourceDir.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace FollowersTest {

void StandInUI::Reaction(Qorv::Message message, const Qorv::MessageParameters& parameters) {
    // Recorded before it is passed on, so a subscriber that sends another message from its handler
    // still leaves the two in sending order.
    received.push_back({message, parameters});
    Event(message, parameters);
    if (message != Qorv::Message::RequestPage) return;
    // The router shows the page with the request's whole parameters.
    page = Qorv::ExtensionMethods::Get<Qorv::Page>(parameters, 0);
    // The page is set first, so a subscriber that reads CurrentPage here sees the new page, while
    // during the RequestPage event above it still saw the old one.
    Event(Qorv::Message::SetPage, parameters);
}

// Goes straight to the subscribers without being recorded, so Count and Last don't see page
// changes made this way.
void StandInUI::Show(Qorv::Page value) {
    page = value;
    Event(Qorv::Message::SetPage, Qorv::MessageParameters(value));
}

size_t StandInUI::Count(Qorv::Message message) const {
    return static_cast<size_t>(std::count_if(received.begin(), received.end(), [message](const Received& r) { return r.message == message; }));
}

// Searches from the newest message back. The result points into the received list, so copy what is
// needed before another message can make the list grow.
const Qorv::MessageParameters* StandInUI::Last(Qorv::Message message) const {
    for (auto it = received.rbegin(); it != received.rend(); ++it)
        if (it->message == message) return &it->parameters;
    return nullptr;
}

void RecordingAnalytics::SendEvent(std::string_view name, const Engine::ValueDict& parameters) {
    events.push_back({std::string(name), parameters});
}

bool StandInAds::AdAvailable(std::string_view) { return ready; }

void StandInAds::ShowAds(std::string_view, std::function<void(bool)> callback) {
    ++shown;
    pending = std::move(callback);
}

void StandInAds::Finish(bool watched) {
    // Taken out before it is called, so a callback that shows another ad can store a new pending
    // one without it being wiped. A second Finish finds nothing pending and does nothing.
    auto callback = std::move(pending);
    pending = {};
    if (callback) callback(watched);
}

Engine::SceneObject* StandInEffects::Play(int id, glm::vec3 position, glm::quat rotation) {
    // A negative id means no effect: nothing is recorded and no object is made.
    if (id < 0) return nullptr;
    played.push_back(id);
    Engine::SceneObject* made = Owner()->GetWorld()->CreateObject("Effect " + std::to_string(id));
    made->SetPosition(position);
    made->SetRotation(rotation);
    return made;
}

namespace {

std::string AssetText(const std::string& path) {
    std::ifstream in(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets" / path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// The old asset root is read in the initializer, before the body changes it. GoogleTest makes a
// new fixture for each test, so the registrations run again every time.
RoundWorld::RoundWorld() : previousAssets(Engine::Assets::Root().string()) {
    Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
    Engine::RegisterPhysicsComponents();
    Engine::RegisterRenderComponents();
    Engine::RegisterEffectComponents();
    Qorv::RegisterCoreComponents();
    Qorv::RegisterDataComponents();
    Qorv::RegisterContentComponents();
    Qorv::RegisterActionComponents();
    Qorv::MABBEX::RegisterFollowersComponents();
}

RoundWorld::~RoundWorld() {
    if (profile) profile->OnApplicationQuit();
    // The base destructor runs after this one and also tells a non-null profile to quit, which
    // would now be a destroyed object.
    profile = nullptr;
    world.reset();
    Engine::Assets::SetRoot(previousAssets);
}

void RoundWorld::BeforeProfile() {
    // Called from Build, so the UI service is already in the world when the profile is created and
    // through all its loading frames.
    ui = world->CreateObject("UI")->AddComponent<StandInUI>();
}

void RoundWorld::SetUp() {
    Build(AssetText("mabbex/designer.json"));
    world->CreateObject("Routines")->AddComponent<Qorv::Routines>();
    world->CreateObject("Infos")->AddComponent<Qorv::ColliderInfoContainer>();
    auto* input = world->CreateObject("Input")->AddComponent<Qorv::InputController>();
    input->debug = false;
    effects = world->CreateObject("Effects")->AddComponent<StandInEffects>();
    camera = world->CreateObject("Camera")->AddComponent<StandInCamera>();
    respawns = world->CreateObject("Respawns")->AddComponent<StandInRespawns>();
    manager = world->CreateObject("GameManager")->AddComponent<Qorv::MABBEX::GameManagerMabbex>();
    std::optional<Engine::Value> round = Engine::Json::Parse(AssetText("mabbex/round.json"));
    ASSERT_TRUE(round && round->AsDict());
    // The round settings fill the manager's fields before its layers are applied and before its
    // first frame.
    Engine::ReadFields(*manager, *round->AsDict());
    ASSERT_TRUE(manager->layers.Apply());
    Step();
}

Qorv::MABBEX::DataUnitMabbex* RoundWorld::Skin(const std::string& id) {
    return profile->Units().GetItem<Qorv::MABBEX::DataUnitMabbex>(id);
}

// Team 0 gets the default skin and passes true as the third argument; any other team gets the red
// skin and false. Returns nullptr if no unit could be made.
Qorv::MABBEX::PlayerMabbex* RoundWorld::Leader(int team, glm::vec3 at) {
    const std::string skin = team == 0 ? "unit.default" : "unit.red";
    Qorv::ColliderInfo* unit = manager->InstantiateUnit(Skin(skin));
    if (!unit) return nullptr;
    unit->Owner()->SetPosition(at);
    manager->PrepareToBattle(unit->Owner(), skin, team == 0, team);
    Step();
    return unit->Owner()->GetComponent<Qorv::MABBEX::PlayerMabbex>();
}

Qorv::MABBEX::PlayerMabbex* RoundWorld::StartRound() {
    manager->SetCurrent(Skin("unit.default"));
    // Sent to the manager directly, not through the UI, so the UI's record doesn't hold this
    // message.
    manager->Reaction(Qorv::Message::ToBattle, {});
    Step(3);
    std::vector<Qorv::ColliderInfo*> group = manager->Group();
    return group.empty() ? nullptr : group.front()->Owner()->GetComponent<Qorv::MABBEX::PlayerMabbex>();
}

Qorv::BOTS::AI* RoundWorld::Walker(glm::vec3 at) {
    Qorv::ColliderInfo* unit = manager->InstantiateUnit(Skin("unit.neutral"));
    unit->Owner()->SetPosition(at);
    auto* controller = dynamic_cast<Qorv::PController*>(manager->PrepareToBattle(unit->Owner(), "unit.neutral", false, -1));
    auto brain = std::make_unique<Qorv::BOTS::AI>(unit->Owner());
    // The controller takes ownership of the brain, so the plain pointer is kept before the move
    // and is valid only while the controller holds that brain. No frame is run here, unlike in
    // Leader.
    Qorv::BOTS::AI* made = brain.get();
    controller->AdoptAI(std::move(brain));
    return made;
}

void RecordingDispatcher::SpawnBots(glm::vec3 position, int count) { spawned.push_back({position, count}); }

void RecordingDispatcher::SetBot(Qorv::ColliderInfo* bot, int team, Qorv::Data* data) {
    auto* manager = Qorv::MABBEX::GameManagerMabbex::Find();
    if (!bot || !data || !manager) return;
    auto* controller = dynamic_cast<Qorv::PController*>(manager->PrepareToBattle(bot->Owner(), data->ReferenceId(), false, team));
    if (!controller) return;
    controller->AdoptAI(std::make_unique<Qorv::BOTS::AI>(bot->Owner()));
    // Reached only once a brain has been handed over, so bots that were turned away above aren't
    // counted.
    ++bots;
}

} // namespace FollowersTest

#include "action/match/spawns/RespawnController.h"
#include "action/units/Spawn.h"

namespace FollowersTest {

Qorv::RespawnController* MakeSpawnField(Engine::World& world, int side, float step) {
    Engine::SceneObject* root = world.CreateObject("Spawns");
    auto* service = root->AddComponent<Qorv::RespawnController>();
    // Half the field's width, which centres the grid. With side 4 and step 5 it is 7.5, so the
    // points stand at -7.5, -2.5, 2.5 and 7.5 on each axis; with side 1 it is 0.
    const float half = static_cast<float>(side - 1) * step * 0.5f;
    for (int x = 0; x < side; ++x)
        for (int z = 0; z < side; ++z) {
            Engine::SceneObject* point = world.CreateObject("Neutral " + std::to_string(x) + "," + std::to_string(z), root);
            point->SetPosition(glm::vec3(static_cast<float>(x) * step - half, 0.0f, static_cast<float>(z) * step - half));
            point->AddComponent<Qorv::Spawn>()->SetTeam(-1);
        }
    Engine::SceneObject* own = world.CreateObject("Team 0", root);
    own->AddComponent<Qorv::Spawn>()->SetTeam(0);
    return service;
}

} // namespace FollowersTest
