/*
 * Keeps the shop's entities as weak references and turns bus messages into calls on them. Reaction
 * is the entry: EntitiesInited fills the list and makes its first entity the detailed one, and
 * later messages ask for that entity, refresh the stats or run ItemOperation. An operation moves
 * the detailed entity and entityID, then goes through ReselectEntities, so the selections are
 * settled before the closing Answer is sent.
 */
#include "action/weapons/entities/ItemShopController.h"

#include "action/weapons/contracts/MessageType.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/types/WarningMsg.h"
#include "data/contracts/IStackController.h"
#include "data/profile/IProfile.h"
#include "engine/Log.h"

namespace Qorv {

using ExtensionMethods::Format;
using ExtensionMethods::Get;

std::string ItemShopController::Description() const { return "[ItemShopController] " + Name(); }

void ItemShopController::OnCreated() { RegisterInstance(); }

void ItemShopController::OnStarted() { JoinUI(this); }

void ItemShopController::OnDestroyed() {
    UnregisterInstance();
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this);
}

// Destroyed entities are left out of the result but keep their place in shopEntities, so positions
// in the two lists can differ.
std::vector<IShopEntity*> ItemShopController::ShopEntities() const {
    std::vector<IShopEntity*> out;
    for (const auto& entity : shopEntities)
        if (IShopEntity* e = entity.Get()) out.push_back(e);
    return out;
}

// Replaces the whole list but leaves the detailed entity and entityID alone; the EntitiesInited
// case sets both right after this call.
void ItemShopController::SetShopEntities(std::vector<IShopEntity*> value) {
    shopEntities.clear();
    for (IShopEntity* entity : value) shopEntities.emplace_back(entity);
}

void ItemShopController::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    switch (message) {
    case Message::EntitiesInited: {
        const auto list = Get<std::vector<IShopEntity*>>(parameters, 0);
        if (list.empty()) {
            Engine::Log::Info("[ItemShopController] no Items come to shop window!", this);
            break;
        }
        SetShopEntities(list);
        SetDetailedEntity(list.front());
        entityID = list.front()->ID();
        Engine::Log::Info("[ItemShopController] Entities inited! Count " + std::to_string(list.size()), this);
        break;
    }
    case Message::AddToStackNew: {
        // The answer sent below has true as its first bool, so this test also keeps the controller
        // from answering an answer.
        if (Get<bool>(parameters, 0)) break;
        IShopEntity* detailed = DetailedEntity();
        if (!detailed) break;
        Event(Message::AddToStackNew, {detailed->ID(), detailed->ItemShopType(), true});
        break;
    }
    case Message::ItemShopOperation:
        // Get counts positions within one type, which is why the entity, the operation and the
        // first bool are all read at index 0.
        if (Get<bool>(parameters, 0) && Get<bool>(parameters, 1))
            ItemOperation(Get<IShopEntity*>(parameters, 0), Get<ItemOperationType>(parameters, 0));
        break;
    case Message::RefreshShopItemStats:
        if (!parameters.FindValue(&ParameterDetail::TypeOf<MessageType>, 0)) break;
        // ItemOperation sends this same message as an Answer, which must not start another
        // refresh.
        if (Get<MessageType>(parameters, 0) == MessageType::Request) RefreshStats();
        break;
    default: break;
    }
}

void ItemShopController::RefreshStats() {
    bool anyNew = false;
    for (IShopEntity* entity : ShopEntities()) {
        entity->SetEntityStatus();
        // Asked after SetEntityStatus, which may change it. Each entity gets its status even when
        // an earlier one was new, and two new entities still give one message.
        anyNew = anyNew || entity->IsNew();
    }
    if (anyNew)
        Event(Message::Warning, {WarningMsg(ExtensionMethods::Translate("iComgratulates"),
                                            ExtensionMethods::Translate("iCongratulateMessage"), "Congratulates")});
}

bool ItemShopController::ItemOperation(IShopEntity* entity, ItemOperationType operation) {
    if (!entity) {
        Engine::Log::Info("[ItemShopController] item is empty for Buy process!", this);
        return false;
    }
    const int32_t id = entity->ID();
    // The loop does not stop at a match, so each kept entity with this id gets the operation.
    // Without a match the reselection and the Answer below still follow.
    for (IShopEntity* kept : ShopEntities()) {
        if (kept->ID() != id) continue;
        SetDetailedEntity(kept);
        entityID = id;
        switch (operation) {
        case ItemOperationType::Buy:
            kept->Buy();
            Event(Message::SelectItem, {MessageType::Answer, kept, true});
            break;
        case ItemOperationType::Sell:
            kept->Sell();
            Event(Message::EntitySell, {id});
            break;
        case ItemOperationType::Set:
            Engine::Log::Info(Format("Entity '{0}' select!", kept->Name()), this);
            kept->Select();
            break;
        case ItemOperationType::Unlock: kept->Unlock(); break;
        }
    }
    ReselectEntities(entity->Slot());
    Event(Message::RefreshShopItemStats, {MessageType::Answer});
    return false;
}

void ItemShopController::ReselectEntities(WeaponSlot slot) {
    auto* profile = ExtensionsBase::Instance<IProfile>(Qorv::StaticType::Profile);
    if (!profile) {
        Engine::Log::Warning(Description() + ": no profile; the shop keeps every selection", this);
        return;
    }
    auto* stack = ExtensionsBase::Instance<IStackController>(Qorv::StaticType::StackController);
    const bool primary = slot == WeaponSlot::Primary;
    for (IShopEntity* entity : ShopEntities()) {
        // A primary weapon's operation must not touch the selections of other slots.
        if (primary && entity->Slot() != WeaponSlot::Primary) continue;
        const bool used = profile->ItemUsed(entity->ID());
        // A missing stack counts as holding the item, so its absence deselects nothing. After a
        // Primary operation a used item with GetSlotID -1 is deselected; after an operation on
        // another slot the same item is left as it is.
        const bool stacked = !stack || stack->GetSlotID(entity->ID()) >= 0;
        if (!used || (primary && !stacked)) entity->Deselect();
    }
}

} // namespace Qorv
