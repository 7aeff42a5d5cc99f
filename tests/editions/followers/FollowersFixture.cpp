#include "tests/editions/followers/FollowersFixture.h"

#include "core/Files.h"
#include "engine/Json.h"
#include "engine/SceneObject.h"

#include <algorithm>

namespace FollowersTest {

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

ScriptedRandom::ScriptedRandom(std::vector<int> values) : values(std::move(values)) {
    previous = Engine::Random::SetSource(this);
}

ScriptedRandom::~ScriptedRandom() { Engine::Random::SetSource(previous); }

int ScriptedRandom::Range(int min, int max) {
    if (max <= min || values.empty()) return min;
    const int value = values[next++ % values.size()];
    return std::clamp(value, min, max - 1);
}

float ScriptedRandom::Range(float min, float max) { return (min + max) * 0.5f; }

namespace {

// The container's collection fields alone, as a designer file holds them.
struct Collections {
    Qorv::MABBEX::ReferencesContainerMabbex* container;
    void DeclareFields(Engine::FieldVisitor& v) { container->DeclareCollections(v); }
};

} // namespace

FollowersWorld::FollowersWorld() = default;

FollowersWorld::~FollowersWorld() {
    if (profile) profile->OnApplicationQuit();
    world.reset();
}

void FollowersWorld::Build(const std::string& text) {
    design = text;
    if (profile) profile->OnApplicationQuit();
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
        file.path = std::string("mabbex/players/") + name + ".json";
        file.referenceType = type;
        files->settings.push_back(file);
    }
    container = world->CreateObject("References")->AddComponent<Qorv::MABBEX::ReferencesContainerMabbex>();
    std::string error;
    std::optional<Engine::Value> parsed = Engine::Json::Parse(design, &error);
    ASSERT_TRUE(parsed && parsed->AsDict()) << error;
    Collections fields{container};
    Engine::ReadFields(fields, *parsed->AsDict());
    profile = world->CreateObject("Profile")->AddComponent<Qorv::MABBEX::ProfileMabbex>();
    for (int i = 0; i < 120 && !profile->IsLoaded(); ++i) Step();
    ASSERT_TRUE(profile->IsLoaded());
}

void FollowersWorld::Restart() { Build(design); }

void FollowersWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) world->Step(Frame);
}

void FollowersWorld::Seconds(double seconds) { Step(static_cast<int>(seconds / Frame + 0.5)); }

} // namespace FollowersTest
