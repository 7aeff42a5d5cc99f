#pragma once

#include "action/weapons/contracts/IItemShopController.h"
#include "action/weapons/contracts/IShopEntity.h"
#include "action/weapons/contracts/ItemOperationType.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/registry/StaticService.h"
#include "engine/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Qorv {

/// The item shop service (StaticType::ItemShopController): the shop entities of the shop screens
/// (held weakly: they are designer assets, engine objects), the one shown in detail, and the
/// confirmed shop operations on them.
///
/// It hears the UI service: Message::EntitiesInited keeps the first list of shop entities;
/// Message::AddToStackNew (a request) is answered with [detailed id, its kind, true];
/// Message::ItemShopOperation with two leading trues (a confirmed answer) performs the operation;
/// Message::RefreshShopItemStats [Request] refreshes every entity's state and congratulates
/// (Message::Warning) when one became new. Registers when created (and keeps its object across
/// scene loads); joins the UI service when it starts; unregisters and leaves it when destroyed.
class ItemShopController : public SceneBehaviourBase, public IItemShopController, public StaticService {
public:
    /// The id of the detailed entity.
    int32_t entityID = 0;

    /// "[ItemShopController] " + the object's name.
    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    bool IsEmpty() const override { return false; }
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::ItemShopController; }

    /// After an operation on an entity of slot: an entity the profile (StaticType::Profile) does
    /// not use is deselected; after one on a primary-slot entity only primary-slot entities are
    /// looked at, and those the weapon stack (StaticType::StackController) does not hold are
    /// deselected as well. Without the profile nothing is deselected.
    void ReselectEntities(WeaponSlot slot) override;
    IShopEntity* DetailedEntity() const override { return detailedEntity.Get(); }
    void SetDetailedEntity(IShopEntity* value) override { detailedEntity.Reset(value); }
    std::vector<IShopEntity*> ShopEntities() const override;
    void SetShopEntities(std::vector<IShopEntity*> value) override;

    /// Performs a confirmed operation on the kept entities of the entity's id; always false.
    bool ItemOperation(IShopEntity* entity, ItemOperationType operation);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void RefreshStats();

    Engine::Ref<IShopEntity> detailedEntity;
    std::vector<Engine::Ref<IShopEntity>> shopEntities;
};

} // namespace Qorv
