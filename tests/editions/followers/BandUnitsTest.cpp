// Band units: the display group of the player's band on the base page, the leader effects shown
// on it, the dresser, and the equipment of a unit for a round.

#include "action/units/SingleNetPlayer.h"
#include "action/units/controllers/TopDownPController.h"
#include "action/weapons/damage/ColliderInfo.h"
#include "core/registry/ExtensionsBase.h"
#include "data/DataLookups.h"
#include "data/player/DataLong.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/data/DataObjectsMabbex.h"
#include "editions/followers/units/Attacker.h"
#include "editions/followers/units/CustomizerMabbex.h"
#include "editions/followers/units/Recruiter.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/editions/followers/FollowersFixture.h"

namespace FollowersTest {
namespace {

using Qorv::ColliderInfo;
using Qorv::MABBEX::CustomizerMabbex;
using Qorv::MABBEX::DataEffectMabbex;
using Qorv::MABBEX::DataUnitMabbex;

class BandUnits : public RoundWorld {
protected:
    // Looks the skin up among those the profile holds, so an id that exists only in the reference
    // data has to be added to the profile first.
    DataUnitMabbex* Skin(const std::string& id) { return profile->Units().GetItem<DataUnitMabbex>(id); }
    DataEffectMabbex* Effect(const std::string& id) { return profile->Effects().GetItem<DataEffectMabbex>(id); }
    Qorv::DataLong* Long(const std::string& id) { return Qorv::ExtensionsBase::GetData<Qorv::DataLong>(Qorv::ReferenceType::Longs, id); }
    static CustomizerMabbex* Dresser(ColliderInfo* unit) { return dynamic_cast<CustomizerMabbex*>(unit->Customizer()); }
    static std::string MeshName(ColliderInfo* unit) {
        auto mesh = Dresser(unit)->renderer.Get()->SharedMesh();
        // A missing mesh gives a readable text instead of a null pointer, so a failed comparison
        // shows what went wrong.
        return mesh ? mesh->Name() : "<none>";
    }
    static int Layer(const char* name) { return Engine::LayerMask::NameToLayer(name); }
};

TEST_F(BandUnits, TheDisplayGroupStandsInRowsOfSixBehindTheLeaderAtTheSpawnPoint) {
    Engine::SceneObject* point = world->CreateObject("Spawn");
    // A point away from the origin, with different x and z, makes a missing or swapped offset
    // show.
    point->SetPosition({10.0f, 0.0f, 4.0f});
    // The point has to be set before SetCurrent, which builds the group and places it in the same
    // call.
    respawns->point.Reset(point);
    manager->SetCurrent(Skin("unit.default"));
    const std::vector<ColliderInfo*> group = manager->Group();
    // Eight followers and the leader, who stands at index 0 of the group.
    ASSERT_EQ(group.size(), 9u) << "longs.peoples is 8";
    EXPECT_EQ(group[0]->Owner()->Name(), "unit.default");
    EXPECT_EQ(group[0]->Owner()->Position(), glm::vec3(10.0f, 0.0f, 4.0f));
    EXPECT_EQ(camera->target.Get(), group[0]->Model());
    // Follower i stands at x = -5 + 2 * (i % 6) and z = -2 * (i / 6 + 1) from the leader. For i =
    // 7 that is column 1 of the second row: x = -3, z = -4.
    const std::vector<glm::vec2> offsets{{-5, -2}, {-3, -2}, {-1, -2}, {1, -2}, {3, -2}, {5, -2}, {-5, -4}, {-3, -4}};
    for (size_t i = 0; i < offsets.size(); ++i) {
        SCOPED_TRACE(i);
        const glm::vec3 at = group[i + 1]->Owner()->Position();
        EXPECT_FLOAT_EQ(at.x - 10.0f, offsets[i].x);
        EXPECT_FLOAT_EQ(at.z - 4.0f, offsets[i].y);
        // The model sits exactly on its owner, so moving the owner is enough to place a follower.
        EXPECT_EQ(group[i + 1]->Model()->Position(), at);
    }
    ExpectNoErrorLines();
}

TEST_F(BandUnits, TheLoadedProfilesCurrentSkinStandsOnTheBasePage) {
    // The profile's current skin is chosen before the message goes out, because the manager reads
    // it while reacting to ProfileLoaded.
    profile->Units().SetCurrent(Skin("unit.blue"));
    manager->Reaction(Qorv::Message::ProfileLoaded, {});
    ASSERT_EQ(manager->Group().size(), 9u);
    EXPECT_EQ(manager->CurrentSkin(), Skin("unit.blue"));
    EXPECT_EQ(manager->Group().front()->Owner()->Name(), "unit.blue");
}

TEST_F(BandUnits, TheSameSkinAndCountRebuildNothingAndAMoreFollowersRebuildWhereTheLeaderStood) {
    manager->SetCurrent(Skin("unit.default"));
    const std::vector<ColliderInfo*> first = manager->Group();
    EXPECT_EQ(first[0]->Owner()->Position(), glm::vec3(0.0f)) << "no spawn point: the origin";
    manager->SetCurrent(Skin("unit.default"));
    // The lists hold pointers, so equality means the very same units are still there, not only
    // units that look alike.
    EXPECT_EQ(manager->Group(), first);

    // The leader is moved off the origin so that the place of the rebuilt group can only have come
    // from where the old leader stood. Without the move, a fallback to the origin would pass as
    // well.
    first[0]->Owner()->SetPosition({3.0f, 0.0f, -7.0f});
    Long("longs.peoples.bonus")->Set(2);
    manager->SetCurrent(Skin("unit.default"));
    const std::vector<ColliderInfo*> second = manager->Group();
    // Eight followers, two more from the bonus, and the leader. The skin has not changed, so the
    // new count alone causes the rebuild.
    ASSERT_EQ(second.size(), 11u);
    EXPECT_NE(second[0], first[0]);
    EXPECT_EQ(second[0]->Owner()->Position(), glm::vec3(3.0f, 0.0f, -7.0f));
}

TEST_F(BandUnits, OnTheShopPageTheFollowersHideAndTheLeaderWearsItsHighQualityMesh) {
    manager->SetCurrent(Skin("unit.default"));
    const std::vector<ColliderInfo*> group = manager->Group();
    EXPECT_EQ(MeshName(group[0]), "Capsule");
    ui->Show(Qorv::Page::Shop);
    // The two meshes differ by name, which is how the test sees that the page switched the leader
    // to its high quality version.
    EXPECT_EQ(MeshName(group[0]), "Cylinder");
    EXPECT_TRUE(Dresser(group[0])->HQ());
    // Starts at 1 to leave out the leader. The followers are hidden by switching off their models
    // and are not destroyed, so the same pointers serve again when the base page returns.
    for (size_t i = 1; i < group.size(); ++i) EXPECT_FALSE(group[i]->Model()->ActiveSelf()) << i;
    EXPECT_TRUE(group[0]->Model()->ActiveSelf());
    ui->Show(Qorv::Page::Base);
    EXPECT_EQ(MeshName(group[0]), "Capsule");
    for (size_t i = 1; i < group.size(); ++i) EXPECT_TRUE(group[i]->Model()->ActiveSelf()) << i;

    // A group built while the shop shows is built hidden.
    ui->Show(Qorv::Page::Shop);
    // Another skin is needed to force a rebuild here, since asking for the current one would keep
    // the group that is already hidden.
    manager->SetCurrent(Skin("unit.red"));
    EXPECT_FALSE(manager->Group().back()->Model()->ActiveSelf());
    EXPECT_EQ(MeshName(manager->Group().front()), "Cylinder");
}

TEST_F(BandUnits, ASkinWhoseTemplateCannotBeMadeLeavesTheGroupEmpty) {
    Engine::ValueDict broken;
    broken.Set("id", Engine::Value(std::string("unit.broken")));
    broken.Set("template", Engine::Value(std::string("mabbex/Prefabs/missing")));
    container->units->Update(broken);
    // The reference record alone is not enough: Skin searches the profile, so the profile must own
    // the unit before it can be chosen.
    profile->Units().Add(std::string("unit.broken"));
    // A good group is built first, so that the empty result shows that the old units are dropped
    // even though nothing could replace them.
    manager->SetCurrent(Skin("unit.default"));
    manager->SetCurrent(Skin("unit.broken"));
    EXPECT_TRUE(manager->Group().empty());
    EXPECT_TRUE(log.Contains("Prefab 'mabbex/Prefabs/missing' was not found!", Engine::LogLevel::Error));
}

TEST_F(BandUnits, ARecruitEffectPlaysOnceAndAPermanentOneStaysUntilTheNextReplacesIt) {
    manager->DrawEffect(Effect("effect.permanent.glow"));
    // Effects are attached to the leader, so without a group the call does nothing and keeps
    // nothing for later.
    EXPECT_TRUE(effects->played.empty()) << "no display group yet";
    manager->SetCurrent(Skin("unit.default"));
    Engine::SceneObject* leader = manager->Group().front()->Owner();

    manager->DrawEffect(Effect("effect.permanent.glow"));
    Engine::SceneObject* glow = manager->CurrentEffect();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->Parent(), leader);
    EXPECT_EQ(glow->LocalPosition(), glm::vec3(0.0f));
    manager->DrawEffect(Effect("effect.recruit.stars"));
    // The recruit effect plays beside the permanent one: it neither replaces it nor becomes the
    // current effect.
    EXPECT_EQ(manager->CurrentEffect(), glow);
    manager->DrawEffect(Effect("effect.permanent.halo"));
    EXPECT_NE(manager->CurrentEffect(), glow);
    // The ids in the order they were played are 2 for the glow, 3 for the stars and 4 for the
    // halo. The first call, made without a group, left no entry.
    EXPECT_EQ(effects->played, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(effects->pooled, (std::vector<int>{2})) << "the glow goes back under its own id";
}

TEST_F(BandUnits, TheDresserPutsOneMaterialInEverySlotAndANeutralSkinWearsTheTeamsMaterial) {
    Engine::SceneObject* model = world->CreateObject("Model");
    auto* dresser = model->AddComponent<CustomizerMabbex>();
    auto* renderer = model->AddComponent<Engine::SkinnedMeshRenderer>();
    dresser->renderer.Reset(renderer);
    // Three empty slots, so that a dresser filling only the first one would leave the others null.
    renderer->SetSharedMaterials({nullptr, nullptr, nullptr});
    auto material = Engine::Material::Load("mabbex/Materials/skin_blue");
    dresser->SetData(Skin("unit.blue"), material);
    ASSERT_EQ(renderer->MaterialCount(), 3u);
    for (const auto& slot : renderer->SharedMaterials()) EXPECT_EQ(slot, material);

    ColliderInfo* walker = manager->InstantiateUnit(Skin("unit.neutral"));
    ASSERT_NE(walker, nullptr);
    // A neutral skin takes the manager's material for team 0 when the unit is made, while the red
    // unit below keeps the material of its own reference record.
    EXPECT_EQ(Dresser(walker)->Material(), manager->TeamMaterial(0));
    ColliderInfo* red = manager->InstantiateUnit(Skin("unit.red"));
    EXPECT_EQ(Dresser(red)->Material(), Skin("unit.red")->Reference()->Material());
}

TEST_F(BandUnits, TeamsOutsideTheArraysTakeTheFirstEntry) {
    struct Case {
        int team;
        int colour;
        int effect;
    };
    // The array of colours reaches index 9, while the effects end sooner: team 9 has a colour of
    // its own but gets effect 5, the first entry. Team 10 and the negative team fall back to the
    // first entry in both.
    for (const Case& c : std::vector<Case>{{-1, 0, 5}, {2, 2, 7}, {9, 9, 5}, {10, 0, 5}, {99, 0, 5}}) {
        SCOPED_TRACE(c.team);
        EXPECT_EQ(manager->GetColor(c.team), manager->colors[static_cast<size_t>(c.colour)]);
        EXPECT_EQ(manager->GetEffect(c.team), c.effect);
    }
    EXPECT_EQ(manager->GetMaterial(3), manager->materials[3].Get().get());
    EXPECT_EQ(manager->GetMaterial(7), manager->materials[0].Get().get());
    // The player's band plays its current recruit effect.
    EXPECT_EQ(manager->GetEffect(0), 1);
    profile->Effects().SetCurrent(Effect("effect.recruit.stars"));
    EXPECT_EQ(manager->GetEffect(0), 3);
}

TEST_F(BandUnits, AUnitIsEquippedForARoundByItsTeam) {
    struct Case {
        const char* name;
        int team;
        bool mine;
    };
    // The player's leader comes first on purpose: the later cases then also show that equipping a
    // rival or a walker does not replace the manager's current controller.
    for (const Case& c : std::vector<Case>{{"the player's leader", 0, true}, {"a rival leader", 3, false}, {"a walker", -1, false}}) {
        SCOPED_TRACE(c.name);
        ColliderInfo* unit = manager->InstantiateUnit(Skin(c.team == -1 ? "unit.neutral" : "unit.red"));
        ASSERT_NE(unit, nullptr);
        Engine::SceneObject* object = unit->Owner();
        Qorv::IUnitController* controller = manager->PrepareToBattle(object, "unit.red", c.mine, c.team);
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(object->GetComponent<Qorv::SingleNetPlayer>()->TeamID(), c.team);
        EXPECT_EQ(controller->Team(), c.team);
        EXPECT_EQ(controller->IsMine(), c.mine);
        // Holds both ways: the player's unit must become the current one, and any other unit must
        // not.
        EXPECT_EQ(manager->Current() == controller, c.mine);
        EXPECT_EQ(object->Layer(), Layer(c.team == -1 ? "Neutral" : "Player"));

        Engine::SceneObject* attack = object->FindChild("AttackSphere");
        ASSERT_NE(attack, nullptr);
        auto* attackSphere = attack->GetComponent<Engine::SphereCollider>();
        EXPECT_TRUE(attackSphere->IsTrigger());
        EXPECT_FLOAT_EQ(attackSphere->Radius(), 2.0f);
        EXPECT_EQ(attackSphere->Center(), glm::vec3(0.0f, 1.0f, 0.0f));
        // The unit itself is on the common player layer, but its attack sphere has a layer for
        // each team, such as "Player_3" for team 3. A walker's sphere is on the neutral layer.
        EXPECT_EQ(attack->Layer(), c.team == -1 ? Layer("Neutral") : Layer(("Player_" + std::to_string(c.team)).c_str()));
        EXPECT_EQ(unit->Collider(), attackSphere);
        EXPECT_EQ(unit->Attacker(), attack->GetComponent<Qorv::MABBEX::Attacker>());
        EXPECT_EQ(unit->PController(), controller);
        EXPECT_NE(unit->SettingsContainer(), nullptr);

        Engine::SceneObject* action = object->FindChild("ActionSphere");
        auto* body = object->GetComponent<Engine::Rigidbody>();
        if (c.team == -1) {
            EXPECT_EQ(action, nullptr);
            EXPECT_EQ(unit->Player(), nullptr);
            // Walkers go without interpolation, while leaders have it. They also have no action
            // sphere and no band, so the rest of the checks do not apply and the case ends here.
            EXPECT_EQ(body->Interpolation(), Engine::RigidbodyInterpolation::None);
            continue;
        }
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->Layer(), Layer("ActionSphere"));
        // The recruiting radius of 8 is four times the attack radius of 2, so a leader reaches
        // walkers well before it can strike.
        EXPECT_FLOAT_EQ(action->GetComponent<Engine::SphereCollider>()->Radius(), 8.0f);
        auto* recruiter = action->GetComponent<Qorv::MABBEX::Recruiter>();
        ASSERT_NE(recruiter, nullptr);
        EXPECT_EQ(recruiter->DataUnit(), Skin("unit.red"));
        // The recruiter holds the skin "unit.red" but the material of the team, so the two must
        // not be taken from the same source.
        EXPECT_EQ(recruiter->Material(), manager->TeamMaterial(c.team));
        EXPECT_EQ(body->Interpolation(), Engine::RigidbodyInterpolation::Interpolate);
        EXPECT_EQ(unit->Player(), object->GetComponent<Qorv::MABBEX::PlayerMabbex>());
        EXPECT_NE(unit->Player(), nullptr);
    }
    ExpectNoErrorLines();
}

} // namespace
} // namespace FollowersTest
