#pragma once

#include "action/weapons/contracts/IShopEntity.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/registry/StaticService.h"
#include "action/weapons/contracts/IEntitiesContainer.h"
#include "data/contracts/IUnitEntity.h"
#include "data/contracts/IWeaponEntity.h"
#include "engine/Fields.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Qorv {

/// The entity database (StaticType::Entities): the shop and weapon entities of the action
/// editions, loaded once, at the first operation that needs them, from their resource folders
/// ("shopEntitiesPath", "weaponsEntitiesPath"), and the designer's units. The asset types belong
/// to the layers that define them: each plugs in the loader of its folder (SetShopSource,
/// SetWeaponSource); without one a kind loads nothing, with a warning. Of entities with equal ids
/// the first loaded wins.
///
/// It hears the UI service: Message::SignIn announces Message::EntitiesInited [units, available
/// shop entities]; Message::ZindleChase [index] announces Message::EntityUpdated [that unit];
/// Message::WeaponChase [id, slot] is answered with Message::WeaponChase [weapon entity, id,
/// class, slot, requested slot]. Registers when created (and keeps its object across scene
/// loads); joins the UI service when it starts; unregisters and leaves the UI when destroyed.
class EntitiesContainer : public SceneBehaviourBase, public IEntitiesContainer, public StaticService {
public:
    using ShopSource = std::function<std::vector<std::shared_ptr<IShopEntity>>(const std::string& folder)>;
    using WeaponSource = std::function<std::vector<std::shared_ptr<IWeaponEntity>>(const std::string& folder)>;

    /// The loaders of the entity assets (nullptr: none).
    static void SetShopSource(ShopSource source);
    static void SetWeaponSource(WeaponSource source);

    std::string unitssEntitiesPath = "Entities/Units";
    std::string shopEntitiesPath = "Entities/Shop";
    std::string weaponsEntitiesPath = "Entities/Weapons";
    /// The units of the edition (set by code: the unit assets are not designer fields here).
    std::vector<std::shared_ptr<IUnitEntity>> units;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, unitssEntitiesPath);
        QORV_FIELD(v, shopEntitiesPath);
        QORV_FIELD(v, weaponsEntitiesPath);
    }

    /// "[EntitiesContainer] " + the object's name.
    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    bool IsEmpty() const override { return false; }
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Entities; }

    std::vector<IShopEntity*> ShopEntities() override;
    /// None: "[EntitiesContainer] Try get non valid or not instance weapon!" + the id.
    IWeaponEntity* GetWeaponByID(int32_t id) override;
    /// None: "[EntitiesContainer] Try get non valid or not instance entity!".
    IShopEntity* GetShopEntityByID(int32_t id) override;
    /// The first Selected entity of the kind; else the entity of id -1, which becomes Selected;
    /// else none, with a warning.
    IShopEntity* GetSelectedWeapon(ItemShopType type) override;
    /// The id of the first weapon of the slot whose shop entity is Selected, -1 when none; a
    /// weapon without a shop entity is logged and passed over.
    int32_t GetDefaultWeaponInSlot(WeaponSlot slot) override;

    /// The available shop entities (IsAvailable), their saved state read at load.
    std::vector<IShopEntity*> ResultShopItems();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void LoadShop();
    void LoadWeapons();
    IShopEntity* FindShopEntity(int32_t id);
    void AnswerWeaponChase(const MessageParameters& parameters);

    bool shopLoaded = false;
    bool weaponsLoaded = false;
    std::vector<std::shared_ptr<IShopEntity>> shopEntities;
    std::vector<std::shared_ptr<IWeaponEntity>> weaponsEntities;
    std::vector<IShopEntity*> resultShopItems;
    std::map<int32_t, IWeaponEntity*> weaponsDictionary;
    bool dictionaryBuilt = false;
};

} // namespace Qorv
