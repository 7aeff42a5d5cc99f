/*
 * Supplies a weapon entity, an entity database and a UI page made of plain fields, and a fixture
 * that loads templates from the test folder. A test fills the fields itself, and the code under
 * test reads them back through the interfaces. The fixture redirects the global asset root before
 * anything is loaded and puts the earlier root back at the end.
 */
#pragma once

// The models tests' stage: the asset root at the test templates (tests/action/units/assets), the
// components registered, a weapon entity and the entity database and UI stand-ins.

#include "tests/core/CoreFixture.h"

#include "action/ActionComponents.h"
#include "core/contracts/IUI.h"
#include "core/types/Page.h"
#include "core/registry/StaticBehaviour.h"
#include "action/weapons/contracts/IEntitiesContainer.h"
#include "data/contracts/IWeaponEntity.h"
#include "engine/Assets.h"
#include "engine/Object.h"
#include "engine/SceneLoader.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"

#include <filesystem>
#include <map>
#include <string>
#include "tests/support/SourceDir.h"

namespace QorvModelsTest {

/// A weapon entity of a slot and its model names.
class WeaponEntity : public Engine::Object, public Qorv::IWeaponEntity {
public:
    // Parameters and members share their names: outside the brackets stands the member, inside
    // them the parameter, so each string is moved out of the parameter.
    WeaponEntity(int32_t id, Qorv::WeaponSlot slot, std::string base, std::string battle = {}, std::string subfolder = {})
        : id(id), slot(slot), base(std::move(base)), battle(std::move(battle)), subfolder(std::move(subfolder)) {}
    int32_t ID() const override { return id; }
    std::string Name() const override { return base; }
    std::string Description() const override { return {}; }
    std::string Icon() const override { return {}; }
    Qorv::UIItemType ItemType() const override { return {}; }
    std::string Subfolder() const override { return subfolder; }
    // The same string also serves as Name and Id, so a test names an entity and its base template
    // in one go.
    std::string PrefabBase() const override { return base; }
    std::string PrefabBattle() const override { return battle; }
    Qorv::Settings* Settings() override { return nullptr; }
    const std::string& Id() const override { return base; }
    Qorv::WeaponClass WeaponClass() const override { return Qorv::WeaponClass::AssaultRifle; }
    Qorv::WeaponSlot Slot() const override { return slot; }

    int32_t id;
    Qorv::WeaponSlot slot;
    std::string base, battle, subfolder;
};

/// The entity database as far as weapons by id.
class Entities : public Qorv::StaticBehaviour, public Qorv::IEntitiesContainer {
public:
    // Holds bare pointers and owns nothing: a test keeps its entities alive for as long as they
    // are looked up.
    std::map<int32_t, WeaponEntity*> weapons;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Entities; }
    // Gives -1 whatever the slot, so no slot has a default weapon.
    int32_t GetDefaultWeaponInSlot(Qorv::WeaponSlot) override { return -1; }
    Qorv::IWeaponEntity* GetWeaponByID(int32_t id) override {
        // Uses find rather than the index operator, so an unknown id gives null and leaves no
        // empty entry behind.
        const auto found = weapons.find(id);
        return found == weapons.end() ? nullptr : found->second;
    }
};

/// The UI service as far as its current page.
class PagesUI : public Qorv::StaticBehaviour, public Qorv::IUI {
public:
    Qorv::Page page = Qorv::Page::None;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::UI; }
    Qorv::Page CurrentPage() const override { return page; }
    float K() const override { return 1.0f; }
};

class ModelsFixture : public QorvTest::CoreFixture {
protected:
    ModelsFixture() {
        // Read before SetRoot replaces it. The root is global, so tests run later in the same
        // program would otherwise search this folder.
        previousRoot = Engine::Assets::Root();
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "tests/action/units/assets");
        // Templates name their components by type, so the types are registered before the first
        // Load.
        Qorv::RegisterActionComponents();
        Engine::RegisterRenderComponents();
        Engine::RegisterAnimationComponents();
        Engine::RegisterPhysicsComponents();
    }
    ~ModelsFixture() override { Engine::Assets::SetRoot(previousRoot); }

    Engine::SceneObject* Load(const std::string& path, Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject* made = Engine::SceneLoader::Instantiate(world, path, parent);
        // An EXPECT does not stop the test: after a failed load the path is printed and the caller
        // gets null.
        EXPECT_NE(made, nullptr) << path;
        return made;
    }

    std::filesystem::path previousRoot;
};

} // namespace QorvModelsTest
