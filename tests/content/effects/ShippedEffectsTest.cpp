/*
 * Loads the effects service from a scene document with the real asset folder as root and plays
 * each of its rows once, so a missing or broken template, particle system or default material
 * fails here. After enough frames for the timers, the effects with a timed return must be in the
 * pool and the others still out. The asset root is shared by the whole process, so the fixture
 * puts the earlier one back.
 */
#include "tests/core/CoreFixture.h"

#include "content/ContentComponents.h"
#include "content/effects/Effects.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IEffects.h"
#include "core/routines/Routines.h"
#include "core/registry/StaticType.h"
#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/SceneLoader.h"
#include "engine/effects/EffectComponents.h"
#include "engine/effects/ParticleSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include "tests/support/SourceDir.h"

namespace ContentTest {
namespace {

using namespace Qorv;
using Engine::LogLevel;

// The effects service as the shipped scene holds it.
constexpr const char* ShippedService = R"({"name": "Effects", "object":
{
    "id": 4,
    "name": "Effects",
    "survivesSceneLoad": true,
    "components": [
        {
            "type": "Effects",
            "container": {"ref": 4},
            "path": "FX/",
            "effects": [
                {"resource": "Merge", "id": 1},
                {"resource": "ShipPlaced", "id": 2},
                {"resource": "Coins", "id": 3},
                {"resource": "BoxOpen", "id": 5},
                {"resource": "Cargo", "id": 6},
                {"resource": "BoxLanded", "id": 8},
                {"resource": "Trail", "id": 9},
                {"resource": "Experience", "id": 10},
                {"resource": "MergeHighlighter", "id": 13},
                {"resource": "SpeedBoost", "id": 14},
                {"resource": "ShipRemoved", "id": 16}
            ],
            "defaultMaterial": {"path": "Physics/Default"},
            "materialBinders": [],
            "debug": false
        }
    ]
}})";

class ShippedEffects : public QorvTest::CoreFixture {
protected:
    // The earlier root is stored in the initializer list, before the body replaces it; the
    // destructor depends on that order.
    ShippedEffects() : previousRoot(Engine::Assets::Root()) {
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
        Engine::RegisterEffectComponents();
        RegisterContentComponents();
    }
    ~ShippedEffects() override { Engine::Assets::SetRoot(previousRoot); }

    std::filesystem::path previousRoot;
};

TEST_F(ShippedEffects, EveryEffectTheGamePlaysIsThereAndTheShortOnesGoBackToThePool) {
    // The timed returns run on this host, so the short effects would never reach the pool without
    // it.
    Create<Routines>("Routines");
    auto document = Engine::Json::Parse(ShippedService);
    ASSERT_TRUE(document && document->AsDict());
    Engine::SceneObject* object = Engine::SceneLoader::Instantiate(world, *document->AsDict(), "scenes/Tessarks.json");
    ASSERT_NE(object, nullptr);
    // Found through the registry and not through the object, which also shows that loading the
    // scene registered the service.
    auto* service = ExtensionsBase::Instance<Effects>(StaticType::Effects);
    ASSERT_NE(service, nullptr);
    EXPECT_NE(service->defaultMaterial.Get(), nullptr);
    Step();

    // Merge, lane placement, box opened and landed, ship removed are one-shots; the others are kept
    // by their users (ships, tiles, the boost and the experience bar) and handed back by them.
    const std::set<int> timed = {1, 2, 5, 8, 16};
    // These repeat the ids in the document above; a row added there is not tested until its id is
    // added here, and to the timed set if it returns by itself.
    const int ids[] = {1, 2, 3, 5, 6, 8, 9, 10, 13, 14, 16};
    for (int id : ids) {
        Engine::SceneObject* effect = service->Play(id, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        ASSERT_NE(effect, nullptr) << id;
        // The document names the service's own object as container, so new effects are its
        // children from the first play on.
        EXPECT_EQ(effect->Parent(), object);
        ASSERT_NE(effect->GetComponent<Engine::ParticleSystem>(), nullptr) << id;
        EXPECT_TRUE(effect->GetComponent<Engine::ParticleSystem>()->IsPlaying()) << id;
    }
    Step(120);
    // Each id was played once, so a timed one has exactly one pool entry; two would mean it was
    // returned twice.
    for (int id : ids) EXPECT_EQ(service->PoolSize(id), timed.count(id) ? 1u : 0u) << id;
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

} // namespace
} // namespace ContentTest
