// Models made by path: the switcher's model of an entity's slot and base template, the folder of
// models at a chase and its show and hide by page, the poses and layers of a model at its points,
// the attachment point that replaces its model, equipment bound to the unit's skeleton by bone
// names, and the renderers and materials of a model.

#include "tests/action/units/models/ModelsFixture.h"

#include "action/units/ActionLayers.h"
#include "action/units/models/ItemModelSwitcher.h"
#include "action/units/models/ItemPoint.h"
#include "action/units/models/MaterialsContainer.h"
#include "action/units/models/Model.h"
#include "action/units/models/ModelItem.h"
#include "action/units/models/ModelPoint.h"
#include "action/units/models/ModelSwitcher.h"
#include "action/units/models/ModelWeapon.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace {

using Engine::LogLevel;
using Qorv::Message;
using Qorv::ModelPointType;
using Qorv::WeaponSlot;
using Qorv::ExtensionMethods::Get;
using QorvModelsTest::WeaponEntity;

class ModelsTest : public QorvModelsTest::ModelsFixture {
protected:
    // The holder is inactive while the component is added and its fields are set, so nothing that
    // runs on activation sees the default message or path. The watcher is subscribed last and
    // hears what comes after.
    Qorv::ModelSwitcher* Switcher(Message message, const std::string& path = "Models/Units/") {
        Engine::SceneObject* holder = world.CreateObject("Holder");
        holder->SetActive(false);
        auto* switcher = holder->AddComponent<Qorv::ModelSwitcher>();
        switcher->message = message;
        switcher->modelsPath = path;
        holder->SetActive(true);
        switcher->AddSubscriber(&heard);
        return switcher;
    }
    // The index counts the messages heard of whatever kind. A position that was not reached
    // throws, while null means that a model was announced but could not be made.
    Qorv::IModel* Announced(size_t index) const {
        return Get<Qorv::IModel*>(heard.received.at(index).parameters, 0);
    }
    QorvTest::BusWatcher heard;
};

// The path is the folder, a slash, the slot, a slash and the base name. A folder that already ends
// in a slash therefore gives two: "Models/Units/" with Secondary and Pistol becomes
// Models/Units//Secondary/Pistol.
TEST_F(ModelsTest, TheSwitcherMakesTheModelOfTheEntitysSlotAndBaseTemplate) {
    auto* switcher = Switcher(Message::WeaponChase);
    Step();
    WeaponEntity rifle(1, WeaponSlot::Primary, "Rifle");
    switcher->Reaction(Message::WeaponChase, {&rifle});
    ASSERT_EQ(heard.Count(Message::ModelInstantiated), 1u);
    auto* model = dynamic_cast<Qorv::ModelWeapon*>(Announced(0));
    ASSERT_NE(model, nullptr) << "Models/Units//Primary/Rifle: the folder's slash is kept";
    EXPECT_EQ(model->Owner()->Parent(), switcher->Owner());
    EXPECT_EQ(model->Owner()->LocalPosition(), glm::vec3(0.0f, 0.3f, 0.0f)) << "the template's own place is kept";

    // A missing template: the error names the path, and the subscribers hear null.
    WeaponEntity missing(2, WeaponSlot::Secondary, "Pistol");
    switcher->Reaction(Message::WeaponChase, {&missing});
    EXPECT_TRUE(log.Contains("Model 'Models/Units//Secondary/Pistol' is not found!", LogLevel::Error));
    ASSERT_EQ(heard.Count(Message::ModelInstantiated), 2u);
    EXPECT_EQ(Announced(1), nullptr);
    // A message without an entity makes nothing and still tells.
    switcher->Reaction(Message::WeaponChase, {7});
    EXPECT_EQ(Announced(2), nullptr);
    // Three messages were sent and one child exists: neither the missing template nor the message
    // without an entity left an object behind.
    EXPECT_EQ(switcher->Owner()->ChildCount(), 1u);
}

// None as the switcher's message means switched off. The loop sends None as well, because a plain
// comparison of the two would take it for a match.
TEST_F(ModelsTest, ASwitcherWithoutAMessageMakesNothing) {
    auto* switcher = Switcher(Message::None);
    Step();
    WeaponEntity rifle(1, WeaponSlot::Primary, "Rifle");
    for (Message m : {Message::WeaponChase, Message::None, Message::ModelInstantiated, Message::ZindleChase})
        switcher->Reaction(m, {&rifle});
    EXPECT_EQ(heard.Count(Message::ModelInstantiated), 0u);
    EXPECT_EQ(switcher->Owner()->ChildCount(), 0u);
}

TEST_F(ModelsTest, AtAChaseTheSwitcherMakesTheFolderAndShowsItselfOnTheBasePage) {
    auto* ui = Create<QorvModelsTest::PagesUI>("UI");
    // Set before the switcher exists, so the page is already something other than Base when the
    // switcher first looks.
    ui->page = Qorv::Page::Loading;
    auto* switcher = Switcher(Message::ZindleChase, "Models/Lobby/");
    Step();
    std::vector<std::string> names;
    for (auto* model : switcher->Models()) names.push_back(model->Owner()->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"LobbyA", "LobbyB"})) << "Prop is no model";
    EXPECT_TRUE(log.Contains("Holder models is null, load from 2", LogLevel::Info));
    // A template in the folder that is no model is passed over without an error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_FALSE(switcher->Owner()->ActiveSelf()) << "hidden while the page is not Base";

    ui->Event(Message::SetPage, {Qorv::Page::Battle});
    EXPECT_FALSE(switcher->Owner()->ActiveSelf());
    // The switcher's object is inactive at this moment and still hears the page. Its subscription
    // has to outlast hiding, or it could not show itself again.
    ui->Event(Message::SetPage, {Qorv::Page::Base});
    EXPECT_TRUE(switcher->Owner()->ActiveSelf());
    // Hidden and shown again: subscribed once, not twice.
    switcher->Owner()->SetActive(false);
    switcher->Owner()->SetActive(true);
    EXPECT_EQ(ui->Subscribers().size(), 1u);
    // The folder is made once.
    switcher->InstantiateModels();
    EXPECT_EQ(switcher->Models().size(), 2u);
}

// One model goes through the three points in turn, so each row also shows that nothing of the row
// before is left over. The third kind has no pose in the model and falls back to the origin.
TEST_F(ModelsTest, AModelTakesThePoseAndLayerOfEachKindOfPoint) {
    Engine::SceneObject* rifle = Load("Models/Weapons/Rifles/TestRifle.json");
    auto* model = rifle->GetComponent<Qorv::ModelWeapon>();
    ASSERT_NE(model, nullptr);
    Engine::SceneObject* hand = world.CreateObject("Hand");
    // The hand stands away from the origin, so a world position mistaken for a local one would not
    // match the rows.
    hand->SetPosition(glm::vec3(1.0f, 2.0f, 3.0f));
    // Starts the model at a scale other than 1, so the first row proves that SetParent resets it.
    rifle->SetLocalScale(glm::vec3(3.0f));
    struct Row {
        ModelPointType type;
        glm::vec3 position;
        float yaw;
        const char* layer;
    };
    const Row rows[] = {
        {ModelPointType::FirstPerson, {0.1f, 0.2f, 0.3f}, 90.0f, "LocalPlayer"},
        {ModelPointType::ThirdPerson, {0.0f, 0.5f, 0.0f}, 0.0f, "RemotePlayer"}, // the later pose of the kind
        {ModelPointType::Shop, {0.0f, 0.0f, 0.0f}, 0.0f, "RemotePlayer"},          // no pose: the origin
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(ToString(row.type));
        model->SetParent(hand, row.type);
        EXPECT_EQ(rifle->Parent(), hand);
        EXPECT_EQ(rifle->LocalPosition(), row.position);
        EXPECT_EQ(rifle->LocalScale(), glm::vec3(1.0f));
        const glm::quat expected = glm::angleAxis(glm::radians(row.yaw), glm::vec3(0.0f, 1.0f, 0.0f));
        // A quaternion and its negative describe the same rotation, hence the absolute value. For
        // two unit quaternions of equal rotation the dot product is 1 or -1; a yaw of 90 degrees,
        // for example, is about 0.707 in both w and y, and 0.707 squared twice adds up to 1.
        EXPECT_NEAR(std::abs(glm::dot(rifle->LocalRotation(), expected)), 1.0f, 1e-5);
        const int layer = Qorv::NameToLayer(row.layer);
        EXPECT_EQ(rifle->Layer(), layer);
        EXPECT_EQ(rifle->Find("MagHome/Mag")->Layer(), layer) << "the whole model";
    }
    // The model's own data as the hands and the IK read it.
    EXPECT_EQ(model->ParentPosition(), glm::vec3(0.05f, -0.1f, 0.2f));
    EXPECT_EQ(model->GetIKByType(Qorv::IKType::ThirdPerson).size(), 3u);
    EXPECT_EQ(model->GetIKByType(Qorv::IKType::FirstPerson).size(), 1u);
    ASSERT_NE(model->Controller(), nullptr);
    EXPECT_EQ(model->Controller()->Name(), "Hands");
    ASSERT_NE(model->ModulesController()->GetModule(Qorv::ModuleSlot::Cage), nullptr);
    // A slot without a module gives null.
    EXPECT_EQ(model->ModulesController()->GetModule(Qorv::ModuleSlot::Muzzle), nullptr);
    EXPECT_NE(model->Animator(), nullptr);
}

// The point gives up its model only when there is a new one to take its place. For a missing
// template it returns null and logs the path, and the current model stays where it is.
TEST_F(ModelsTest, APointReplacesItsModelAndKeepsItWhenTheNextIsMissing) {
    Engine::SceneObject* holder = world.CreateObject("Grip");
    auto* point = holder->AddComponent<Qorv::ModelPoint>();
    point->pointType = ModelPointType::FirstPerson;
    // Subfolder and base name make up the path, here Models/Weapons/Rifles/TestRifle. The battle
    // name is left empty.
    WeaponEntity rifle(12, WeaponSlot::Primary, "TestRifle", "", "Rifles");
    Qorv::IModel* first = point->InstantiateModel(&rifle);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Transform()->Parent(), holder);
    EXPECT_EQ(first->Transform()->LocalPosition(), glm::vec3(0.1f, 0.2f, 0.3f));
    EXPECT_TRUE(log.Contains("Grip path: TestRifle<color=cyan> - instantiated!</color>", LogLevel::Info));
    // Keeps track of the first object without keeping it alive, so it can be asked after the
    // second call whether the object is gone.
    Engine::Ref<Engine::SceneObject> firstObject(first->Transform());
    Qorv::IModel* second = point->InstantiateModel(&rifle);
    EXPECT_FALSE(firstObject) << "the model before is destroyed";
    EXPECT_EQ(point->CurrentModel(), second);
    // No frame has run between the two calls, so the old model was removed at once and not at a
    // frame's end.
    EXPECT_EQ(holder->ChildCount(), 1u);

    WeaponEntity missing(13, WeaponSlot::Primary, "Nothing", "", "Rifles");
    EXPECT_EQ(point->InstantiateModel(&missing), nullptr);
    EXPECT_TRUE(log.Contains("Grip path: Models/Weapons/Rifles/Nothing - not found!", LogLevel::Error));
    EXPECT_EQ(point->CurrentModel(), second);
}

// ---- equipment ----

class EquipmentTest : public QorvModelsTest::ModelsFixture {
protected:
    // The template brings the skeleton, the item points and the switcher. One frame passes so that
    // they have started before a test sends a message.
    EquipmentTest() {
        trooper = Load("Units/Trooper.json");
        switcher = trooper->GetComponent<Qorv::ItemModelSwitcher>();
        Step();
    }
    Engine::SceneObject* Bone(const char* path) const { return trooper->Find(path); }

    Engine::SceneObject* trooper = nullptr;
    Qorv::ItemModelSwitcher* switcher = nullptr;
    // Base and battle name are the same here, so the item is found whichever of the two a path is
    // built from.
    WeaponEntity cap{30, WeaponSlot::Helmet, "Cap", "Cap"};
};

// Two skins take part. The item's own skin supplies the mesh and the bone names; the point's skin
// is the one shown, and it receives that mesh with bones looked up by those names.
TEST_F(EquipmentTest, AnItemIsShownByItsPointsSkinBoundToTheUnitsBonesByName) {
    QorvTest::BusWatcher heard;
    switcher->AddSubscriber(&heard);
    // The message carries the entity and then the slot, and the slot selects the point that will
    // show the item.
    switcher->Reaction(Message::WeaponChase, {&cap, WeaponSlot::Helmet});
    auto* item = dynamic_cast<Qorv::ModelItem*>(Get<Qorv::IModel*>(heard.received.at(0).parameters, 0));
    ASSERT_NE(item, nullptr);
    Qorv::ItemPoint* point = switcher->Point(Qorv::CustomizeType::Helmet);
    ASSERT_EQ(point->Owner()->Name(), "HelmetPoint") << "the first point of a kind counts";
    EXPECT_EQ(item->Owner()->Parent(), point->Owner());
    EXPECT_EQ(item->Skin()->RootBone(), Bone("Root/Hips/Neck/Head")) << "the point's root bone";

    Engine::SkinnedMeshRenderer* shown = point->Skin();
    EXPECT_EQ(shown->SharedMesh(), item->Skin()->SharedMesh());
    // The list keeps one place per bone of the item, found or not. A skinned mesh refers to its
    // bones by index, so dropping the unnamed one at 1 would shift those after it.
    ASSERT_EQ(shown->Bones().size(), 4u);
    EXPECT_EQ(shown->Bones()[0].Get(), Bone("Root/Hips/Neck/Head"));
    EXPECT_EQ(shown->Bones()[1].Get(), nullptr) << "an unnamed bone";
    // Bones are looked for under the switcher's root, which by now holds the item too: a bone the
    // unit's skeleton lacks is the item's own.
    EXPECT_EQ(shown->Bones()[2].Get(), item->Owner()->FindChild("Antenna"));
    EXPECT_EQ(shown->Bones()[3].Get(), Bone("Root/Hips/Neck"));
    ASSERT_NE(shown->Material(), nullptr);
    ASSERT_NE(shown->Material()->MainTexture(), nullptr);
    EXPECT_EQ(shown->Material()->MainTexture()->Name(), "CapBlue");
    EXPECT_EQ(shown->SharedMaterial()->MainTexture(), nullptr) << "only the point's own instance changes";

    // A new item of the kind replaces the one shown.
    Engine::Ref<Engine::SceneObject> before(item->Owner());
    switcher->Reaction(Message::WeaponChase, {&cap, WeaponSlot::Helmet});
    // Checked without a frame in between: the earlier item is destroyed within the call.
    EXPECT_FALSE(before);
    EXPECT_NE(switcher->Item(Qorv::CustomizeType::Helmet), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// Two refusals that differ in the log. Primary is no equipment slot and is passed over without an
// error; Vest is one, but the trooper has no point for it, which is reported. In both cases the
// subscribers hear null and the helmet stays.
TEST_F(EquipmentTest, ASlotThatIsNoEquipmentOrHasNoPointChangesNothing) {
    switcher->Reaction(Message::WeaponChase, {&cap, WeaponSlot::Helmet});
    Qorv::ModelItem* helmet = switcher->Item(Qorv::CustomizeType::Helmet);
    ASSERT_NE(helmet, nullptr);
    // Counted with the helmet already on, so a difference later could come only from the plate.
    const size_t children = trooper->ChildCount();

    QorvTest::BusWatcher heard;
    switcher->AddSubscriber(&heard);
    switcher->Reaction(Message::WeaponChase, {&cap, WeaponSlot::Primary});
    EXPECT_EQ(Get<Qorv::IModel*>(heard.received.at(0).parameters, 0), nullptr);
    EXPECT_EQ(switcher->Item(Qorv::CustomizeType::Helmet), helmet);

    WeaponEntity plate(31, WeaponSlot::Vest, "Plate");
    switcher->Reaction(Message::WeaponChase, {&plate, WeaponSlot::Vest});
    EXPECT_EQ(Get<Qorv::IModel*>(heard.received.at(1).parameters, 0), nullptr);
    EXPECT_TRUE(log.Contains("Trooper ItemPoint 'Vest' was not found!", LogLevel::Error));
    // One error for two refused messages: it belongs to the vest, so the primary slot logged none.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(trooper->ChildCount(), children) << "the plate is not kept";
    EXPECT_EQ(switcher->Item(Qorv::CustomizeType::Helmet), helmet);
}

// Here the point works without the switcher's message: it gets an id, looks the entity up in the
// database and binds the item to the same bones. The item object itself stays as a hidden child,
// while the point's skin does the showing.
TEST_F(EquipmentTest, AnItemPointShowsTheItemOfAnEntityIdAndClearsItForMinusOne) {
    auto* entities = Create<QorvModelsTest::Entities>("Entities");
    entities->weapons[cap.ID()] = &cap;
    Qorv::ItemPoint* point = switcher->Point(Qorv::CustomizeType::Helmet);
    point->InstantiateModel(cap.ID());
    Engine::SkinnedMeshRenderer* shown = point->Skin();
    ASSERT_NE(shown->SharedMesh(), nullptr);
    EXPECT_EQ(shown->Bones()[0].Get(), Bone("Root/Hips/Neck/Head"));
    EXPECT_EQ(shown->Bones()[3].Get(), Bone("Root/Hips/Neck"));
    ASSERT_EQ(point->Owner()->ChildCount(), 2u); // its skin and the hidden item
    EXPECT_FALSE(point->Owner()->Child(1)->ActiveSelf());
    point->InstantiateModel(cap.ID());
    EXPECT_EQ(point->Owner()->ChildCount(), 2u) << "one hidden item at a time";

    point->InstantiateModel(-1);
    // Clearing takes the mesh away and leaves the renderer in place for the next item.
    EXPECT_EQ(shown->SharedMesh(), nullptr);
    // The base name is empty and the battle name is Lost. The path in the error ends in Lost, so
    // an item point builds its path from the battle name.
    WeaponEntity lost(32, WeaponSlot::Helmet, "", "Lost");
    entities->weapons[lost.ID()] = &lost;
    point->InstantiateModel(lost.ID());
    EXPECT_TRUE(log.Contains("Item path 'Models/Items/Helmet/Lost' is not found!", LogLevel::Error));
}

TEST_F(ModelsTest, TheMaterialsContainerLeavesShadowsOut) {
    Engine::SceneObject* rifle = Load("Models/Weapons/Rifles/TestRifle.json");
    // Switching off the parent makes Mag inactive in the scene without touching its own flag,
    // which is the case the renderer search has to cover.
    rifle->Find("MagHome")->SetActive(false);
    auto* container = rifle->AddComponent<Qorv::MaterialsContainer>();
    const auto renderers = container->Renderers();
    ASSERT_EQ(renderers.size(), 1u);
    EXPECT_EQ(renderers[0]->Owner()->Name(), "Mag") << "inactive ones count, shadows do not";
    // A renderer without a material adds nothing to the list, not even a null entry.
    EXPECT_TRUE(container->Materials().empty()) << "the magazine has no material";
}

} // namespace
