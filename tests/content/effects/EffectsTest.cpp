/*
 * Tests the effects service with templates written to a temporary asset root: plays by id and at
 * an object, the choice of an effect by material and kind of hit, and the pool. An effect made by
 * Play goes back through PutIntoPool, called by the test or set off by the template's timer, and a
 * later Play of the same id takes it out again. One fixture plays rows by id; the other works
 * through material binders and removes the effect made after each impact. Time advances through
 * Step, so the timer tests count frames, 60 to the second.
 */
#include "tests/content/effects/EffectsFixture.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IEffects.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/registry/StaticType.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/PhysicsMaterialReference.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ContentTest {
namespace {

using namespace Qorv;
using Engine::LogLevel;
using Engine::ParticleSystem;
using Engine::SceneObject;

// The glm constructor takes w first, while the service's log lines print x, y, z, w; this rotation
// therefore appears there as (0, 0, 0, 1).
const glm::quat Identity(1.0f, 0.0f, 0.0f, 0.0f);

glm::quat Turn(float degrees, glm::vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }

// A quaternion and its negative are the same rotation, hence the absolute value. For unit
// quaternions the dot product is the cosine of half the angle between them, so the limit lets
// through about half a degree.
bool SameRotation(glm::quat a, glm::quat b) { return glm::abs(glm::dot(a, b)) > 1.0f - 1e-5f; }

bool Near(glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-4f; }

class EffectsService : public EffectsFixture {
protected:
    void SetUp() override {
        // The id in a template is the pool its timer returns it to, so it has to match the id of
        // the row that plays it. Smoke and Still have no timer and stay out until a test returns
        // them; Spark returns after 1.5 s. No template is written for Missing, so the row with id
        // 9 fails to load.
        Write("FX/Smoke.json", EffectTemplate("Smoke", 2));
        Write("FX/Still.json", EffectTemplate("Still", 3));
        Write("FX/Spark.json", EffectTemplate("Spark", 1, 1.5));
        service = Service({EffectRow(1, "Spark"), EffectRow(2, "Smoke"), EffectRow(3, "Still", false),
                           EffectRow(9, "Missing")});
    }
    // Calls through the interface reach the overloads that other code sees; PoolRoot, PoolSize and
    // the public fields need the concrete pointer.
    IEffects& Api() { return *service; }

    Effects* service = nullptr;
};

TEST_F(EffectsService, RegistersKeepsItsObjectAndHidesItsPool) {
    EXPECT_EQ(ExtensionsBase::Instance<IEffects>(StaticType::Effects), service);
    EXPECT_TRUE(service->Owner()->SurvivesSceneLoad());
    SceneObject* pool = service->PoolRoot();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Name(), "pool");
    EXPECT_EQ(pool->Parent(), service->Owner());
    // The inactive pool object is what hides pooled effects: whatever is parented under it is
    // inactive in the hierarchy.
    EXPECT_FALSE(pool->ActiveSelf());
    EXPECT_EQ(service->Description(), "Effects");

    // Without a designer container new effects are roots, until Container was asked for.
    SceneObject* loose = Api().Play(2, glm::vec3(0.0f), Identity);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->Parent(), nullptr);
    // Asking for the container has a lasting effect. With none set, the service's own object
    // becomes the container, so the next new effect is its child and no longer a root.
    EXPECT_EQ(Api().Container(), service->Owner());
    EXPECT_EQ(Api().Play(2, glm::vec3(0.0f), Identity)->Parent(), service->Owner());

    // An earlier service going leaves the entry of the one that replaced it.
    auto* later = Create<Effects>("Later");
    // The later service has taken over the registry entry. The first one may clear the entry on
    // its way out only if it is still its own, otherwise the lookup below would find nothing.
    world.DestroyImmediate(service->Owner());
    EXPECT_EQ(ExtensionsBase::Instance<IEffects>(StaticType::Effects), later);
    world.DestroyImmediate(later->Owner());
    EXPECT_EQ(ExtensionsBase::Instance(StaticType::Effects), nullptr);
}

TEST_F(EffectsService, PlayByIdPlacesTheEffectAndPlaysNothingForNegativeOrUnknownIds) {
    const glm::vec3 at(1.0f, 2.0f, 3.0f);
    const glm::quat turned = Turn(90.0f, glm::vec3(0.0f, 1.0f, 0.0f));
    SceneObject* smoke = Api().Play(2, at, turned);
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->Name(), "Smoke");
    EXPECT_TRUE(Near(smoke->Position(), at));
    EXPECT_TRUE(SameRotation(smoke->Rotation(), turned));
    EXPECT_TRUE(Particles(smoke)->IsPlaying());

    // Play(-1) gives nothing and leaves the pool alone, even the pool of -1.
    Api().PutIntoPool(-1, Particles(smoke));
    // The pool of -1 holds one effect at this point, so a Play that looked there before checking
    // the id would hand it out and leave the size at 0.
    EXPECT_EQ(Api().Play(-1, at, turned), nullptr);
    EXPECT_EQ(service->PoolSize(-1), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    // An id without a row is an error line and plays nothing, pooled or not.
    Api().PutIntoPool(7, Particles(Api().Play(2, at, turned)));
    // The row is looked up before the pool, so the effect waiting under 7 stays there.
    EXPECT_EQ(Api().Play(7, at, turned), nullptr);
    EXPECT_EQ(service->PoolSize(7), 1u);
    EXPECT_EQ(Lines("Effects: Play: no effect with id 7"), 1u);
    // A row whose template is missing: the container's loading error, nothing made.
    EXPECT_EQ(Api().Play(9, at, turned), nullptr);
    // The error names the full path, made from the service's folder and the resource of the row.
    EXPECT_EQ(Lines("Loading error: 'FX/Missing'"), 1u);
}

TEST_F(EffectsService, DebugLogsEveryPlayWithWhatWasPlayed) {
    service->debug = true;
    Api().Play(-1, glm::vec3(1.0f, 2.0f, 3.0f), Identity);
    // The debug line is written before a negative id is turned away, so even a play that makes
    // nothing leaves a trace.
    EXPECT_EQ(Lines("Play: [-1]; position: (1, 2, 3); rotation: (0, 0, 0, 1)"), 1u);
    SceneObject* smoke = Api().Play(2, glm::vec3(0.0f), Identity);
    ASSERT_FALSE(log.Entries().empty());
    // A play that makes a new effect ends with this second line, whose context is the name of the
    // effect.
    EXPECT_EQ(log.Entries().back().text, "Play instantiated: [Smoke]; position: (0, 0, 0); rotation: (0, 0, 0, 1)");
    EXPECT_EQ(log.Entries().back().context, smoke->Name());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(EffectsService, ThePoolHandsOutFirstInFirstOutSkippingDestroyedEntries) {
    SceneObject* a = Api().Play(2, glm::vec3(0.0f), Identity);
    SceneObject* b = Api().Play(2, glm::vec3(0.0f), Identity);
    SceneObject* c = Api().Play(2, glm::vec3(0.0f), Identity);
    const glm::vec3 parked(4.0f, 0.0f, 0.0f);
    for (SceneObject* effect : {a, b, c}) {
        // Moved away from the origin first, so that a change of parent that failed to keep the
        // world position would show.
        effect->SetPosition(parked);
        Api().PutIntoPool(2, Particles(effect));
        EXPECT_EQ(effect->Parent(), service->PoolRoot());
        EXPECT_FALSE(effect->ActiveInHierarchy());
        EXPECT_TRUE(Near(effect->Position(), parked)); // its world place is kept
    }
    EXPECT_TRUE(Particles(a)->IsPlaying()); // pooling does not stop it
    // Destroy waits for the end of the frame. After the steps the pool still has an entry for a,
    // but it refers to nothing.
    world.Destroy(a);
    Step(40);
    // One that is being destroyed is neither listed nor moved.
    world.Destroy(c);
    Api().PutIntoPool(2, Particles(c));
    // The size counts entries, not living effects: the dead one of a, then b and c. The second
    // return of c was turned away, otherwise this would be 4.
    EXPECT_EQ(service->PoolSize(2), 3u);

    const glm::vec3 at(0.0f, 5.0f, 0.0f);
    SceneObject* first = Api().Play(2, at, Identity);
    EXPECT_EQ(first, b); // a is gone: skipped
    // No container was set, so a reused effect goes under the service's own object, where a new
    // one would be a root.
    EXPECT_EQ(first->Parent(), service->Owner());
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_TRUE(Near(first->Position(), at));
    EXPECT_TRUE(Particles(first)->IsPlaying());
    EXPECT_EQ(Particles(first)->Time(), 0.0); // restarted
    // c is still there until the end of the frame, but it is on its way out: not handed out.
    SceneObject* second = Api().Play(2, at, Identity);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, c);
    EXPECT_NE(second, b);
    // Entries that are skipped are also dropped. This play took out c, found nothing else and made
    // a new effect, which leaves the pool empty.
    EXPECT_EQ(service->PoolSize(2), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(EffectsService, TwoPlaysAfterOneReturnReuseOnceAndASystemReturnedTwiceComesOutTwice) {
    SceneObject* smoke = Api().Play(2, glm::vec3(0.0f), Identity);
    Api().PutIntoPool(2, Particles(smoke));
    SceneObject* reused = Api().Play(2, glm::vec3(0.0f), Identity);
    // The one entry is used up by the play before, so this one has to make a new effect.
    SceneObject* made = Api().Play(2, glm::vec3(0.0f), Identity);
    EXPECT_EQ(reused, smoke);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, smoke);

    Api().PutIntoPool(2, Particles(made));
    // The pool does not look for duplicates. Two returns make two entries, and both plays below
    // hand out the same object, the second while the first is still in use.
    Api().PutIntoPool(2, Particles(made));
    EXPECT_EQ(service->PoolSize(2), 2u);
    EXPECT_EQ(Api().Play(2, glm::vec3(0.0f), Identity), made);
    EXPECT_EQ(Api().Play(2, glm::vec3(0.0f), Identity), made);
    EXPECT_EQ(service->PoolSize(2), 0u);

    Api().PutIntoPool(2, nullptr);
    EXPECT_EQ(service->PoolSize(2), 0u);
}

TEST_F(EffectsService, AnEffectThatDoesNotRotateKeepsItsRotationNewOrPooled) {
    const glm::quat asked = Turn(90.0f, glm::vec3(0.0f, 0.0f, 1.0f));
    SceneObject* still = Api().Play(3, glm::vec3(1.0f), asked);
    ASSERT_NE(still, nullptr);
    EXPECT_TRUE(SameRotation(still->Rotation(), Identity)); // a new one stands unrotated
    EXPECT_TRUE(Near(still->Position(), glm::vec3(1.0f))); // but is placed

    const glm::quat lastUse = Turn(30.0f, glm::vec3(1.0f, 0.0f, 0.0f));
    // This differs both from no rotation and from the one asked for, so the check after the reuse
    // can tell which of the three the effect ended up with.
    still->SetRotation(lastUse);
    Api().PutIntoPool(3, Particles(still));
    SceneObject* again = Api().Play(3, glm::vec3(2.0f), asked);
    EXPECT_EQ(again, still);
    EXPECT_TRUE(SameRotation(again->Rotation(), lastUse));

    // One that rotates takes the rotation asked for, pooled too.
    SceneObject* smoke = Api().Play(2, glm::vec3(0.0f), Identity);
    smoke->SetRotation(lastUse);
    Api().PutIntoPool(2, Particles(smoke));
    EXPECT_TRUE(SameRotation(Api().Play(2, glm::vec3(0.0f), asked)->Rotation(), asked));
}

TEST_F(EffectsService, PlayAtAnObjectMakesANewEffectThereOrUnderIt) {
    SceneObject* anchor = world.CreateObject("Anchor");
    anchor->SetPosition(glm::vec3(3.0f, 0.0f, 0.0f));
    anchor->SetRotation(Turn(45.0f, glm::vec3(0.0f, 1.0f, 0.0f)));
    SceneObject* pooled = Api().Play(2, glm::vec3(0.0f), Identity);
    // An effect is ready under id 2, so a play at an object that drew on the pool would lower its
    // size from 1 to 0.
    Api().PutIntoPool(2, Particles(pooled));
    // With a container of its own, the first child is sure to be the effect made by the next play.
    service->container.Reset(world.CreateObject("Loose"));

    Api().Play(2, anchor, false);
    EXPECT_EQ(service->PoolSize(2), 1u); // the pool is not used
    SceneObject* placed = service->container->Child(0);
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(Near(placed->Position(), anchor->Position()));
    EXPECT_TRUE(SameRotation(placed->Rotation(), anchor->Rotation()));

    // With parenting the effect becomes a child of the anchor with no offset or turn of its own;
    // without it, the effect got the anchor's world position and rotation but stayed in the
    // container.
    Api().Play(2, anchor, true);
    ASSERT_EQ(anchor->ChildCount(), 1u);
    EXPECT_EQ(anchor->Child(0)->LocalPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(SameRotation(anchor->Child(0)->LocalRotation(), Identity));

    // The bus: Message::Destroy [id, object] plays at the object, without parenting.
    service->Reaction(Message::Destroy, {2, anchor});
    // One child from the play without parenting and one from the message; the anchor still has
    // just the one from the play with parenting.
    EXPECT_EQ(service->container->ChildCount(), 2u);
    EXPECT_EQ(anchor->ChildCount(), 1u);

    // Neither call makes anything, but they differ in the log: a negative id is a silent way to
    // ask for no effect, a missing object is an error line.
    Api().Play(-1, anchor, true);
    Api().Play(2, nullptr, true);
    EXPECT_EQ(anchor->ChildCount(), 1u);
    EXPECT_EQ(Lines("Effects: Play: no object to play effect 2 at"), 1u);
}

TEST_F(EffectsService, PoolingBeforeTheServiceStartedStillHidesTheEffect) {
    auto* early = Create<Effects>("EarlyEffects");
    early->effects = {EffectRow(2, "Smoke")};
    SceneObject* smoke = early->Play(2, glm::vec3(0.0f), Identity);
    // No Step has run since the service was created, so its pool object does not exist yet and has
    // to be made by this call. The start that follows must then keep that pool instead of adding a
    // second one, or the effect stored here would be lost to later plays.
    early->PutIntoPool(2, Particles(smoke));
    EXPECT_FALSE(smoke->ActiveInHierarchy());
    Step();
    EXPECT_EQ(early->Owner()->ChildCount(), 1u); // one pool only
    EXPECT_EQ(early->Play(2, glm::vec3(0.0f), Identity), smoke);
}

// Impacts: binders of metal, a default material with its own, wood with none.
class Impacts : public EffectsFixture {
protected:
    void SetUp() override {
        std::vector<FXEffect> rows;
        for (int id = 1; id <= 5; ++id) {
            // The effect's name carries its row id, so a test can tell from the name which binder
            // was chosen. The templates have no timer and never leave the container by themselves.
            const std::string name = "E" + std::to_string(id);
            Write("FX/" + name + ".json", EffectTemplate(name, id));
            rows.push_back(EffectRow(id, name));
        }
        service = Service(std::move(rows));
        service->defaultMaterial = Engine::PhysicsMaterialReference("Physics/Default");
        // Metal answers bullets, twice, and explosions but not melee; the default material answers
        // bullets and melee but not explosions; wood has no binder. The cases below depend on
        // these gaps.
        service->materialBinders = {Binder("Metal", HitType::Bullet, 1), Binder("Metal", HitType::Bullet, 2),
                                    Binder("Metal", HitType::Explosion, 3), Binder("Default", HitType::Bullet, 4),
                                    Binder("Default", HitType::Melee, 5)};
        service->container.Reset(world.CreateObject("Made"));
    }
    // The name of the one effect made since the last call, or nothing.
    std::optional<std::string> Made() {
        SceneObject* made = service->container.Get();
        if (made->ChildCount() == 0) return std::nullopt;
        // Not fatal: with several effects the test fails here but goes on with the first one.
        EXPECT_EQ(made->ChildCount(), 1u);
        SceneObject* effect = made->Child(0);
        std::string name = effect->Name();
        // Name, rotation and position are copied while the effect still exists; it is gone a few
        // lines further down.
        lastRotation = effect->Rotation();
        lastPosition = effect->Position();
        // Removed at once, since an effect that lasted until the end of the frame would still be
        // counted by the next call. It is not pooled either, so each impact makes a new one.
        world.DestroyImmediate(effect);
        return name;
    }

    Effects* service = nullptr;
    // These keep their old values when nothing was made, so they mean something only after Made
    // returned a name.
    glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 lastPosition{0.0f};
};

TEST_F(Impacts, TheEffectIsChosenByMaterialAndKindOfHitAndFacesAlongTheNormal) {
    struct Case {
        const char* name;
        HitType hit;
        const char* material;
        glm::vec3 normal;
        std::optional<std::string> effect;
    };
    const std::vector<Case> cases = {
        {"two binders for one hit: the later wins", HitType::Bullet, "Metal", {1.0f, 0.0f, 0.0f}, "E2"},
        {"another kind on the same material", HitType::Explosion, "Metal", {0.0f, 0.0f, -1.0f}, "E3"},
        {"a material without binders takes the default's", HitType::Bullet, "Wood", {0.0f, 1.0f, 0.0f}, "E4"},
        {"no material is the default material", HitType::Melee, nullptr, {0.0f, -2.0f, 0.0f}, "E5"},
        {"a zero normal leaves the effect unrotated", HitType::Bullet, "Wood", {0.0f, 0.0f, 0.0f}, "E4"},
        {"binders of the material, none of this kind", HitType::Melee, "Metal", {0.0f, 1.0f, 0.0f}, std::nullopt},
        {"the default has none of this kind", HitType::Explosion, "Wood", {0.0f, 1.0f, 0.0f}, std::nullopt},
        {"no hit", HitType::None, "Metal", {0.0f, 1.0f, 0.0f}, std::nullopt},
    };
    const glm::vec3 point(1.0f, 2.0f, 3.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fallback depends on the material having no binders at all, not on the kind of hit.
        // Melee on metal plays nothing although the default has E5 for it, while a bullet on wood
        // goes to the default and gives E4.
        service->Play(c.hit, c.material ? Material(c.material) : nullptr, point, c.normal);
        EXPECT_EQ(Made(), c.effect);
        if (!c.effect) continue;
        EXPECT_TRUE(Near(lastPosition, point));
        // Effects face along +Z, so turning that axis by the effect's rotation must give the
        // normal at length one: (0, -2, 0) is expected as (0, -1, 0).
        const glm::vec3 forward = lastRotation * glm::vec3(0.0f, 0.0f, 1.0f);
        // A zero normal has no direction and cannot be normalized, so the unrotated +Z is expected
        // instead.
        const glm::vec3 expected = glm::length(c.normal) > 0.0f ? glm::normalize(c.normal) : glm::vec3(0.0f, 0.0f, 1.0f);
        EXPECT_TRUE(Near(forward, expected)) << forward.x << " " << forward.y << " " << forward.z;
        // The up axis stays as upright as the normal allows.
        if (glm::abs(expected.y) < 0.5f) {
            // Checked for flat normals only; with a normal straight up or down the up axis has to
            // tip over.
            EXPECT_GT((lastRotation * glm::vec3(0.0f, 1.0f, 0.0f)).y, 0.99f);
        }
    }
    // A material whose binders lack this kind of hit is a normal case and is not reported as an
    // error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(Impacts, RayHitsAndHitMessagesTakeTheSameWay) {
    Engine::RaycastHit hit;
    hit.sharedMaterial.Reset(Material("Metal"));
    hit.point = glm::vec3(0.0f, 1.0f, 0.0f);
    hit.normal = glm::vec3(0.0f, 0.0f, 1.0f);
    service->Play(HitType::Explosion, hit);
    EXPECT_EQ(Made(), "E3");
    EXPECT_TRUE(Near(lastPosition, hit.point));

    Engine::RaycastHit bare; // a collider without a material
    service->Play(HitType::Melee, bare);
    EXPECT_EQ(Made(), "E5");

    // Message::Hit [hit, material, point, normal]: the first vector is the point, the second the normal.
    service->Reaction(Message::Hit, {HitType::Bullet, Material("Wood"), glm::vec3(5.0f, 0.0f, 0.0f),
                                     glm::vec3(0.0f, 1.0f, 0.0f)});
    EXPECT_EQ(Made(), "E4");
    EXPECT_TRUE(Near(lastPosition, glm::vec3(5.0f, 0.0f, 0.0f)));
    // The parameters would fit a hit on metal, but the message is a different one, so the service
    // ignores it.
    service->Reaction(Message::Shot, {HitType::Bullet, Material("Metal"), glm::vec3(0.0f)});
    EXPECT_EQ(Made(), std::nullopt);
}

TEST_F(Impacts, WithoutBindersForTheMaterialOrTheDefaultAnErrorLineAndNothingPlays) {
    service->debug = true;
    // Wood has no binders, so the fallback leads nowhere as well, which is what makes this an
    // error and not a silent miss.
    service->defaultMaterial = Engine::PhysicsMaterialReference("Physics/Wood");
    service->Play(HitType::Bullet, Material("Wood"), glm::vec3(1.0f, 2.0f, 3.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    service->Play(HitType::Melee, nullptr, glm::vec3(0.0f), glm::vec3(0.0f));
    EXPECT_EQ(Made(), std::nullopt);
    EXPECT_TRUE(log.Contains("Play hit: Bullet; material: Wood; point: (1, 2, 3); normal: (0, 1, 0)", LogLevel::Error));
    // The error line writes a missing material as null, the debug line as NULL, and both spellings
    // are matched.
    EXPECT_TRUE(log.Contains("Play hit: Melee; material: null; point: (0, 0, 0); normal: (0, 0, 0)", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Play hit: Melee; material: NULL; point: (0, 0, 0); normal: (0, 0, 0)", LogLevel::Info));
    // One error for each of the two plays; the debug lines are at Info level and do not count.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);

    // A binder naming no material is reported once, when the table is made, and left out.
    auto* other = Create<Effects>("Other");
    // The first binder has an empty reference, the second names a material that has no file. Both
    // count as naming none.
    other->materialBinders = {Binder("", HitType::Bullet, 1), Binder("Stone", HitType::Bullet, 1)};
    other->Play(HitType::Bullet, Material("Metal"), glm::vec3(0.0f), glm::vec3(0.0f));
    other->Play(HitType::Bullet, Material("Metal"), glm::vec3(0.0f), glm::vec3(0.0f));
    // Two binders and two plays give two lines, not four: the table is made at the first play and
    // kept for the second.
    EXPECT_EQ(Lines("names no physics material"), 2u);
}

TEST_F(EffectsService, ATimedEffectGoesBackAfterItsTimerAndCountsAgainOnEachReuse) {
    SceneObject* spark = Api().Play(1, glm::vec3(0.0f), Identity);
    ASSERT_NE(spark, nullptr);
    // 1.5 s are 90 frames: after 89 the effect is still out, and the next frame returns it.
    Step(89);
    EXPECT_TRUE(spark->ActiveInHierarchy());
    EXPECT_EQ(service->PoolSize(1), 0u);
    Step();
    EXPECT_EQ(spark->Parent(), service->PoolRoot());
    EXPECT_EQ(service->PoolSize(1), 1u);

    // Reused 1 s later: its own 1.5 s count again from the reuse.
    Step(60);
    EXPECT_EQ(Api().Play(1, glm::vec3(0.0f), Identity), spark);
    // Again 89 frames and one more, so the timer starts from zero on reuse and does not carry on
    // from the first use.
    Step(89);
    EXPECT_TRUE(spark->ActiveInHierarchy());
    Step();
    EXPECT_FALSE(spark->ActiveInHierarchy());
    EXPECT_EQ(service->PoolSize(1), 1u);

    // Handed back early by its user: the timer does not hand it back a second time.
    EXPECT_EQ(Api().Play(1, glm::vec3(0.0f), Identity), spark);
    Step(30);
    Api().PutIntoPool(1, Particles(spark));
    // Together with the 30 frames before the return this goes well past the 90 of the timer. If it
    // were still running, the effect would be listed twice and the size would be 2.
    Step(120);
    EXPECT_EQ(service->PoolSize(1), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(EffectsService, ATimedEffectWithoutItsReferenceReturnsTheParticleSystemOfItsObject) {
    Write("FX/Flash.json", R"({"name": "Flash", "object": {"name": "Flash", "components": [
        {"type": "ParticleSystem"}, {"type": "PutIntoPullByTimer", "id": 4, "timer": 0.5}]}})");
    // Added after the service has started but before its first play, and still found.
    service->effects.push_back(EffectRow(4, "Flash"));
    SceneObject* flash = Api().Play(4, glm::vec3(0.0f), Identity);
    ASSERT_NE(flash, nullptr);
    // The timer of 0.5 s is 30 frames.
    Step(30);
    EXPECT_EQ(service->PoolSize(4), 1u);
    EXPECT_FALSE(flash->ActiveInHierarchy());
}

} // namespace
} // namespace ContentTest
