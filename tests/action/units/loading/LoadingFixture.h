#pragma once
// A world for the unit loaders: the action components registered, a routine host, a recording
// UI service, a bundle service that hands out unit and weapon templates written under the
// temporary asset root, the weapons loader, an in-memory save store and a stand-in bot brain.
#include "tests/action/units/ControllerDoubles.h"
#include "tests/content/ContentFixture.h"

#include "action/ActionComponents.h"
#include "action/units/ActionLayers.h"
#include "action/units/loading/BotBrains.h"
#include "action/units/loading/UnitsLoader.h"
#include "action/weapons/data/WeaponsLoader.h"
#include "content/ContentComponents.h"
#include "content/ObjectTemplate.h"
#include "content/spawns/IBundleTemplates.h"
#include "core/routines/Routines.h"
#include "core/bus/SubscriberSender.h"
#include "data/profile/Saves.h"
#include "engine/Settings.h"
#include "engine/ISettingsStore.h"
#include "engine/physics/PhysicsComponents.h"

#include <memory>
#include <string>
#include <vector>

namespace QorvLoadingTest {

/// The bundle service, as far as the templates of the unit and weapon kinds.
class TestBundles : public Qorv::StaticBehaviour, public Qorv::IBundleTemplates {
public:
    std::vector<std::shared_ptr<const Qorv::ObjectTemplate>> units;
    std::vector<std::shared_ptr<const Qorv::ObjectTemplate>> weapons;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::AssetBundlesLoader; }
    std::vector<std::shared_ptr<const Qorv::ObjectTemplate>> GetAllTemplates(Qorv::AssetBundleType type) override {
        if (type == Qorv::AssetBundleType::Units) return units;
        if (type == Qorv::AssetBundleType::Weapons) return weapons;
        return {};
    }
};

/// A brain that does nothing; it remembers the unit it was made for.
class StandInBrain : public Engine::Object, public QorvControllerTest::QuietBrain {
public:
    explicit StandInBrain(Engine::SceneObject* unit) : unit(unit) {}
    Engine::Ref<Engine::SceneObject> unit;
};

/// A unit template: a body with a "Head" deep inside and a "WeaponContainer".
inline std::string UnitText(const std::string& name) {
    return R"({"name": ")" + name + R"(", "object": {"name": ")" + name + R"(", "children": [
        {"name": "Root", "children": [{"name": "Neck", "children": [{"name": "Head"}]}]},
        {"name": "WeaponContainer"}]}})";
}

class LoadingFixture : public ContentTest::ContentFixture {
protected:
    LoadingFixture() {
        previousStore = Engine::Settings::SetCurrent(nullptr);
        Qorv::Saves::ResetInstance();
        Engine::RegisterPhysicsComponents();
        Qorv::RegisterActionComponents();
        Qorv::RegisterContentComponents();
        Qorv::BotBrains::SetMaker([this](Engine::SceneObject& unit) {
            ++brainsMade;
            return std::make_unique<StandInBrain>(&unit);
        });
        Create<Qorv::Routines>("Routines");
        ui = Create<QorvTest::TestService>("UI", Qorv::StaticType::UI);
        bundles = Create<TestBundles>("Bundles");
        Write("Weapons/Weapon_DesertEagle_Name.json",
              R"({"name": "Weapon_DesertEagle_Name", "object": {"name": "Weapon_DesertEagle_Name",
                  "children": [{"name": "Muzzle"}]}})");
        bundles->weapons.push_back(Qorv::ObjectTemplate::Load("Weapons/Weapon_DesertEagle_Name"));
        weapons = Create<Qorv::WeaponsLoader>("WeaponsLoader");
        weapons->assetBundleType = Qorv::AssetBundleType::Weapons;
        weapons->Load();
    }
    ~LoadingFixture() override {
        Qorv::BotBrains::SetMaker({});
        Qorv::Saves::ResetInstance();
        Engine::Settings::SetCurrent(std::move(previousStore));
    }

    /// Unit templates of those names, in order, in the bundle service.
    void AddUnits(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            Write(std::string("Units/") + name + ".json", UnitText(name));
            bundles->units.push_back(Qorv::ObjectTemplate::Load(std::string("Units/") + name));
        }
    }

    /// A soldier loader with a base point; loaded on the first base page, as in the game.
    Qorv::UnitsLoader* MakeLoader() {
        auto* loader = Create<Qorv::UnitsLoader>("UnitsLoader");
        loader->assetBundleType = Qorv::AssetBundleType::Units;
        loader->unitPointBase.Reset(world.CreateObject("BasePoint"));
        return loader;
    }

    /// "_StartPoints" / "Team" / "Point" at the given place.
    Engine::SceneObject* MakeStartPoint(glm::vec3 position) {
        Engine::SceneObject* points = world.CreateObject("_StartPoints");
        Engine::SceneObject* team = world.CreateObject("Team");
        team->SetParent(points);
        Engine::SceneObject* point = world.CreateObject("Point");
        point->SetParent(team);
        point->SetPosition(position);
        return point;
    }

    static int Layer(const char* name) { return Qorv::NameToLayer(name); }

    /// True when the object and every descendant are on the layer.
    static bool WholeTreeOn(const Engine::SceneObject* object, int layer) {
        if (object->Layer() != layer) return false;
        for (const Engine::SceneObject* child : object->Children())
            if (!WholeTreeOn(child, layer)) return false;
        return true;
    }

    QorvTest::TestService* ui = nullptr;
    TestBundles* bundles = nullptr;
    Qorv::WeaponsLoader* weapons = nullptr;
    int brainsMade = 0;

private:
    std::unique_ptr<Engine::ISettingsStore> previousStore;
};

} // namespace QorvLoadingTest
