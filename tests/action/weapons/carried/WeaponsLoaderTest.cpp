/*
 * Checks a weapons loader in a small test world: finding a weapon template by its name, and
 * turning a plain scene object into something that can be picked up. The fixture saves one
 * catalogue record, Rifle with id 7, before it creates the storage and the loader, so the
 * preparing tests can tell a weapon with a record from one without. The lookup test creates its
 * bundle service only after the fixture has stepped, and so it calls Load itself once the
 * templates are in place.
 */
#include "tests/content/ContentFixture.h"

#include "action/ActionComponents.h"
#include "action/weapons/contracts/IInventoryItem.h"
#include "action/weapons/data/WeaponSettings.h"
#include "action/weapons/data/WeaponStorage.h"
#include "action/weapons/data/WeaponsLoader.h"
#include "content/ObjectTemplate.h"
#include "content/spawns/IBundleTemplates.h"
#include "core/types/AssetBundleType.h"
#include "core/files/JsonParcer.h"
#include "core/bus/SubscriberSender.h"
#include "engine/ComponentRegistry.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Qorv;

namespace {

/// The bundle service, as far as the templates of one kind.
class WeaponBundles : public StaticBehaviour, public IBundleTemplates {
public:
    std::vector<std::shared_ptr<const ObjectTemplate>> weapons;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::AssetBundlesLoader; }
    std::vector<std::shared_ptr<const ObjectTemplate>> GetAllTemplates(AssetBundleType type) override {
        // Another type gets an empty list, so a loader that asks for the wrong type finds no
        // weapon at all.
        return type == AssetBundleType::Weapons ? weapons : std::vector<std::shared_ptr<const ObjectTemplate>>{};
    }
};

/// An inventory item with the designer fields of the inventory's own, for a build where that one
/// is not registered.
class FieldsItem : public Engine::Behaviour, public SubscriberSender, public IInventoryItem {
public:
    int32_t id = -1;
    int32_t weight = 0;
    ItemShopType itemType = ItemShopType::ItemEmpty;
    // Declaring the fields by name lets code that knows only the component, not this class, fill
    // them in.
    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, id);
        QORV_FIELD(v, weight);
        QORV_FIELD(v, itemType);
    }
    std::string Description() const override { return "[InventoryItem]"; }
    void SetDescription(const std::string&) override {}
    int32_t Id() const override { return id; }
    ItemShopType ItemType() const override { return itemType; }
    int32_t Weight() const override { return weight; }
    void Drop() override {}
};

class WeaponsLoaderTest : public ContentTest::ContentFixture {
protected:
    void SetUp() override {
        RegisterActionComponents();
        // RegisterActionComponents runs first and may already have taken the name. The registry is
        // static, so the check also keeps a later test from registering the name again.
        if (!Engine::ComponentRegistry::IsRegistered("InventoryItem"))
            Engine::ComponentRegistry::Register<FieldsItem>("InventoryItem");
        auto* store = Create<JsonParcer>("Json");
        store->debug = false;
        WeaponSettings record("Rifle");
        record.id = 7;
        // Only the name and the id are set here; the weight of 10 and the primary type expected
        // below do not come from the fixture.
        store->SaveData(record, AssetBundleType::Weapons, "Rifle");
        Create<WeaponStorage>("Weapons");
        loader = Create<WeaponsLoader>("WeaponsLoader");
        loader->assetBundleType = AssetBundleType::Weapons;
        Step();
    }

    // Owned by the world. The lookup test destroys its object, after which the pointer must not be
    // used.
    WeaponsLoader* loader = nullptr;
};

TEST_F(WeaponsLoaderTest, RegistersAndFindsTheFirstTemplateOfAName) {
    EXPECT_EQ(ExtensionsBase::Instance<IWeaponsLoader>(StaticType::WeaponsLoader), loader);
    for (const std::string path : {"A/Rifle.json", "B/Rifle.json", "A/Pistol.json"}) Write(path, ContentTest::TemplateText("Gun"));
    auto* bundles = Create<WeaponBundles>("Bundles");
    for (const std::string path : {"A/Rifle", "B/Rifle", "A/Pistol"})
        bundles->weapons.push_back(std::shared_ptr<const ObjectTemplate>(ObjectTemplate::Load(path)));
    loader->Load();
    // A/Rifle and B/Rifle share the name Rifle; index 0 was pushed first and wins over index 1.
    EXPECT_EQ(loader->GetWeaponByName("Rifle"), bundles->weapons[0].get());
    EXPECT_EQ(loader->GetWeaponByName("Pistol"), bundles->weapons[2].get());
    // Names are compared with their case.
    EXPECT_EQ(loader->GetWeaponByName("rifle"), nullptr);

    world.Destroy(loader->Owner());
    Step();
    EXPECT_FALSE(ExtensionsBase::Exists(StaticType::WeaponsLoader));
}

TEST_F(WeaponsLoaderTest, APreparedWeaponIsAPickUpWithItsCatalogueId) {
    // The object's name is the key to the catalogue: Rifle leads to the record with id 7.
    Engine::SceneObject* model = world.CreateObject("Rifle");
    loader->PrepareModelToSpawn(model);
    auto* sphere = model->GetComponent<Engine::SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_FLOAT_EQ(sphere->Radius(), 1.5f);
    EXPECT_TRUE(sphere->IsTrigger());
    EXPECT_NE(model->GetComponent<Engine::Rigidbody>(), nullptr);
    auto* item = model->GetComponent<IInventoryItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Id(), 7);
    EXPECT_EQ(item->Weight(), 10);
    EXPECT_EQ(item->ItemType(), ItemShopType::ItemPrimary);

    // Prepared again: nothing is added twice.
    loader->PrepareModelToSpawn(model);
    EXPECT_EQ(model->GetComponents<Engine::SphereCollider>().size(), 1u);
    EXPECT_EQ(model->GetComponents<IInventoryItem>().size(), 1u);
    EXPECT_TRUE(log.Contains("[<color=green>Rifle</color>] - prepare weapon to pick up!"));
}

TEST_F(WeaponsLoaderTest, AWeaponWithoutARecordIsPreparedWithIdMinusOne) {
    Engine::SceneObject* model = world.CreateObject("Unlisted");
    loader->PrepareModelToSpawn(model);
    ASSERT_NE(model->GetComponent<IInventoryItem>(), nullptr);
    // A missing record costs only a warning: the object still becomes an item, with an id that
    // marks it as unlisted.
    EXPECT_EQ(model->GetComponent<IInventoryItem>()->Id(), -1);
    EXPECT_TRUE(log.Contains("has no catalogue record", Engine::LogLevel::Warning));
}

} // namespace
