/*
 * Links a weapon's button in the scene to the shop through UI messages. Initialize takes the
 * picture, kind, slot and target from the parameters and turns the slot into an item ID with the
 * profile's help. Click later looks up the shop entity for that ID and sends it in a request,
 * while the hover methods send only the slot.
 */
#include "editions/shooter/battle/labels/ButtonContext.h"

#include "action/weapons/contracts/IEntitiesContainer.h"
#include "action/weapons/contracts/IShopEntity.h"
#include "action/weapons/contracts/MessageType.h"
#include "core/registry/ExtensionsBase.h"
#include "data/profile/IProfile.h"
#include "editions/shooter/ShooterService.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"

namespace Qorv::UI {

void ButtonContext::Initialize(const MessageParameters& parameters) {
    if (Engine::UI::Image* picture = image.Get())
        picture->SetSprite(ExtensionMethods::Get<Engine::UI::Sprite>(parameters, 0));
    itemType = ExtensionMethods::Get<ItemShopType>(parameters, 0);
    slot = ExtensionMethods::Get<WeaponSlot>(parameters, 0);
    // The slot must be read before this line, as it is the key of the lookup. Without a profile
    // service `itemId` keeps its former value, -1 unless the designer set another.
    if (auto* profile = ShooterService<IProfile>(Qorv::StaticType::Profile)) itemId = profile->GetWeaponIdInSlot(slot);
    SetTarget(ExtensionMethods::Get<Engine::SceneObject*>(parameters, 0));
}

void ButtonContext::DestroySelf() {
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

void ButtonContext::Click() {
    auto* entities = ShooterService<IEntitiesContainer>(Qorv::StaticType::Entities);
    IShopEntity* entity = entities ? entities->GetShopEntityByID(itemId) : nullptr;
    // The request goes out even when no entity was found; its last value is then null, since a
    // dynamic_cast of null gives null.
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::SelectItem,
                             {MessageType::Request, itemType, 0, true, dynamic_cast<Engine::Object*>(entity)});
}

void ButtonContext::OnHover() { ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::HighlightItem, {slot, true}); }

void ButtonContext::OffHover() { ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::HighlightItem, {slot, false}); }

} // namespace Qorv::UI
