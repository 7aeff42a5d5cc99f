/*
 * Covers two ways into a scene held in a bundle: a loader that walks a list of bundle files with
 * their digests, and a portal that takes the local player's unit into the scene named after its
 * own object. Each scene holds one floor object with a name of its own, so finding that object
 * tells which scene is in the world. The loader tests write their files first and judge the world
 * after three frames. The portal test waits for the bundle service to finish before it tries any
 * touch.
 */
#include "tests/content/bundles/BundleServiceFixture.h"

#include "content/scenes/ScenesLoader.h"
#include "content/scenes/Portal.h"
#include "core/contracts/IUnit.h"
#include "core/bus/SubscriberSender.h"
#include "engine/Files.h"
#include "engine/SceneLoader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "content/scenes/Scenes.h"

#include <gtest/gtest.h>

using Engine::LogLevel;
using Qorv::AssetBundleType;

namespace ContentTest {
namespace {

// The names go into the JSON text unescaped, so they must hold no quotes or backslashes.
// SceneBundle("Arena", "ArenaFloor") lists Assets/Qorv/_Scenes/Arena.json with one object,
// ArenaFloor.
std::string SceneBundle(const std::string& scene, const std::string& object) {
    return MakeBundle({{"Assets/Qorv/_Scenes/" + scene + ".json", "scene",
                        R"({"name": ")" + scene + R"(", "objects": [{"name": ")" + object + R"("}]})"}});
}

/// A unit as the portal sees it.
/// A unit controller that is the local player's or not; the rest of the contract answers neutrally.
class Unit : public Engine::Behaviour, public Qorv::SubscriberSender, public Qorv::IUnit {
public:
    // Switched during the portal test, so the same unit is first ignored and then taken.
    bool mine = false;
    bool IsMine() const override { return mine; }

    std::string Description() const override { return "[Unit]"; }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message, const Qorv::MessageParameters&) override {}
    float Speed() const override { return 0.0f; }
    void SetSpeed(float) override {}
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    Engine::SceneObject* Transform() const override { return Owner(); }
    std::string Name() const override { return "Unit"; }
    int Team() const override { return 0; }
    void SetAxis(float, float) override {}
    void AddSubscriberToWeapons(Qorv::ISubscriber*) override {}
};

class ScenesLoaderTest : public BundleServiceFixture {
protected:
    // A loader over bundle files under the asset root, started at once.
    Qorv::ScenesLoader* Start(std::vector<std::string> paths, std::vector<std::string> digests) {
        Engine::SceneObject* object = world.CreateObject("ScenesLoader");
        auto* loader = object->AddComponent<Qorv::ScenesLoader>();
        // Both lists are filled before the first Step, so the loader finds them complete when it
        // starts. They are matched by position: the digest at index 0 belongs to the path at index
        // 0.
        loader->pathToScenes = std::move(paths);
        loader->digests = std::move(digests);
        Step(3);
        return loader;
    }
};

TEST_F(ScenesLoaderTest, EveryBundleIsCheckedInOrderAndTheLastScenesLoads) {
    const std::string first = SceneBundle("First", "FirstFloor");
    const std::string second = SceneBundle("Second", "SecondFloor");
    Write("bundles/first.bundle", first);
    Write("bundles/second.bundle", second);
    Start({"bundles/first.bundle", "bundles/second.bundle"}, {Engine::Sha256Hex(first), Engine::Sha256Hex(second)});
    EXPECT_NE(world.FindByName("SecondFloor"), nullptr);
    // Both bundles load in turn, and the second scene takes the place of the first, so only its
    // floor is left.
    EXPECT_EQ(world.FindByName("FirstFloor"), nullptr); // replaced by the later one
    EXPECT_EQ(Engine::SceneLoader::ActiveSceneName(world), "Assets/Qorv/_Scenes/Second.json");
    EXPECT_FALSE(log.Contains("Failed to load AssetBundle"));
}

TEST_F(ScenesLoaderTest, AFaultyBundleStopsTheWalkBeforeAnythingOfItIsOpened) {
    const std::string good = SceneBundle("Good", "GoodFloor");
    Write("bundles/good.bundle", good);
    // This bundle gets its correct digest in the table, so it fails for having no scene. The
    // digest is computed from a second MakeBundle call, which relies on equal assets giving equal
    // bytes.
    Write("bundles/empty.bundle", MakeBundle({{"notes.json", "text", "{}"}}));
    const std::string digest = Engine::Sha256Hex(good);
    // A null why means that only the general failure line is expected, with no particular reason.
    struct Case { const char* name; std::string path; std::string digest; const char* why; };
    // The two path cases carry the good bundle's digest, so the refusal has to come from the path
    // itself.
    const Case cases[] = {
        {"no digest", "bundles/good.bundle", "", "carries no SHA-256 digest"},
        {"other digest", "bundles/good.bundle", std::string(64, '0'), "its SHA-256 differs"},
        {"parent folder", "../good.bundle", digest, "has a \"..\" part"},
        {"absolute", "/etc/passwd", digest, "refused"},
        {"missing file", "bundles/none.bundle", digest, nullptr},
        {"no scene", "bundles/empty.bundle", Engine::Sha256Hex(MakeBundle({{"notes.json", "text", "{}"}})),
         "lists no scene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a line logged by an earlier case could satisfy the expectations of this
        // one.
        log.Clear();
        // The faulty bundle comes first: the good one after it is not tried.
        Start({c.path, "bundles/good.bundle"}, {c.digest, digest});
        EXPECT_TRUE(log.Contains("Failed to load AssetBundle '" + c.path + "'!", LogLevel::Error));
        if (c.why) {
            EXPECT_TRUE(log.Contains(c.why, LogLevel::Error));
        }
        // The second path is valid in each case, so a missing GoodFloor shows that the walk ended
        // at the first one.
        EXPECT_EQ(world.FindByName("GoodFloor"), nullptr);
    }
}

TEST_F(ScenesLoaderTest, PortalTakesOnlyTheLocalPlayersUnitIntoItsScene) {
    const std::string scenes = SceneBundle("Arena", "ArenaFloor");
    ASSERT_TRUE(Engine::Files::WriteTextAtomic("assetbundles/scenes.bundle", scenes));
    auto& service = MakeService({BundleEntry("scenes.bundle", AssetBundleType::Scenes, scenes, "json")});
    // No scene name is set; the portal fills it in from its object's name during the frames
    // stepped below.
    auto* portal = Create<Qorv::Portal>("Arena");
    ASSERT_TRUE(StepUntil([&] { return service.Finished(); }));
    EXPECT_EQ(portal->sceneName, "Arena"); // taken from the object's name

    Engine::SceneObject* unitObject = world.CreateObject("Tank");
    auto* unit = unitObject->AddComponent<Unit>();
    Engine::SceneObject* hull = world.CreateObject("Hull");
    // The unit component sits on the parent while the touch reports the child, so the portal has
    // to look up the hierarchy from the object it is given.
    hull->SetParent(unitObject);
    Engine::SceneObject* rock = world.CreateObject("Rock");

    portal->OnTouchEnter(rock); // no unit: nothing
    portal->OnTouchEnter(hull); // a unit that is not the local player's
    Step(3);
    // Taking a unit switches the portal's object off, so an active object and a missing floor
    // together show that neither touch had an effect.
    EXPECT_TRUE(portal->Owner()->ActiveSelf());
    EXPECT_EQ(world.FindByName("ArenaFloor"), nullptr);
    EXPECT_TRUE(log.Contains("Hull", LogLevel::Info));

    // The local player's unit drives into the portal's trigger: the physics step tells the portal.
    unit->mine = true;
    portal->Owner()->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    // The unit is moved 10 units away before the hull gets its collider. The move back to the
    // origin is then what brings hull and trigger together.
    unitObject->SetLocalPosition({10.0f, 0.0f, 0.0f});
    // A kinematic body goes where its position is set, with no forces or gravity to disturb the
    // distance.
    unitObject->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    hull->AddComponent<Engine::BoxCollider>();
    Step(3);
    EXPECT_TRUE(portal->Owner()->ActiveSelf()) << "not touched yet";
    // The portal's object goes inactive at the touch and leaves with its scene when the new one
    // comes in: watch it through a weak handle.
    Engine::Ref<Engine::SceneObject> portalObject(portal->Owner());
    // The raw pointer would dangle once the old scene is gone, so from here on only the weak
    // handle is used.
    portal = nullptr;
    unitObject->SetLocalPosition({0.0f, 0.0f, 0.0f});
    Step();
    // Both outcomes are accepted because the scene change may already have removed the object
    // within this frame.
    EXPECT_TRUE(!portalObject || !portalObject->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return world.FindByName("ArenaFloor") != nullptr; }));
    EXPECT_FALSE(portalObject) << "the old scene's portal left with its scene";
}

} // namespace
} // namespace ContentTest
