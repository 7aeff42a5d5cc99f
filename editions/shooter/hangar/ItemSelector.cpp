/*
 * Runs one equipment slot's selector: it shows the slot's entity, asks for another on a click and
 * takes over the choice. A click sends a SelectItem request and starts waiting; an Answer is
 * turned into an ItemChange event, and a received ItemChange is applied only while waiting.
 * Applying goes through SetActiveElement and SendChangingEvent, which swap the selection and
 * announce it. Initialize has to run before OnStarted, which reads the slot, type and stacking set
 * there.
 */
#include "editions/shooter/hangar/ItemSelector.h"

#include "action/weapons/contracts/MessageType.h"
#include "core/registry/ExtensionsBase.h"
#include "action/weapons/contracts/IEntitiesContainer.h"
#include "data/contracts/IStackController.h"
#include "data/profile/IProfile.h"
#include "editions/shooter/EntityTitle.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "editions/shooter/ShooterService.h"

namespace Qorv::UI {

namespace {

IEntitiesContainer* Entities() {
    return ShooterService<IEntitiesContainer>(Qorv::StaticType::Entities);
}

IStackController* Stack() {
    return ShooterService<IStackController>(Qorv::StaticType::StackController);
}

} // namespace

IShopEntity* ItemSelector::DatabaseEntity(int id) {
    IEntitiesContainer* database = Entities();
    return database ? database->GetShopEntityByID(id) : nullptr;
}

// The index counts values of one type, so the three bools are numbers 0, 1 and 2 whatever stands
// between them.
void ItemSelector::Initialize(const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    slotID = Get<int>(parameters, 0);
    itemType = Get<ItemShopType>(parameters, 0);
    slot = Get<WeaponSlot>(parameters, 0);
    allowEmptyElements = Get<bool>(parameters, 0);
    isStacked = Get<bool>(parameters, 1);
    if (Engine::UI::Text* index = indexTitle.Get()) index->Owner()->SetActive(Get<bool>(parameters, 2));
}

void ItemSelector::OnStarted() {
    entities.clear();
    if (IEntitiesContainer* database = Entities()) {
        // Records that the database was there, even if no entity matches the type.
        // SetActiveElement and OnEnabled do nothing useful until it is set.
        entitiesRead = true;
        for (IShopEntity* entity : database->ShopEntities())
            if (entity->ItemShopType() == itemType) entities.emplace_back(entity);
    }
    // A stacked selector takes its weapon from the base stack, another one from the profile. When
    // neither gives an id it stays -1, and SetActiveElement logs an error if the database has no
    // such entity.
    int id = -1;
    if (isStacked) {
        IStackController* stack = Stack();
        if (stack && slotID >= 0 && static_cast<size_t>(slotID) < stack->StackBase().size())
            id = stack->StackBase()[static_cast<size_t>(slotID)].weaponId;
    } else if (auto* profile = ShooterService<IProfile>(Qorv::StaticType::Profile)) {
        id = profile->GetWeaponIdInSlot(slot);
    }
    SetActiveElement(id);
    if (Engine::UI::Text* index = indexTitle.Get()) index->SetText(std::to_string(slotID));
    SetWaiting(false);
    JoinUI(this);
    if (auto* own = Owner()->GetComponent<Engine::UI::Button>()) {
        button.Reset(own);
        // The listener holds a Ref and tests it at each click instead of keeping a raw pointer.
        // The token is what OnDestroyed needs to take the listener off.
        Engine::Ref<ItemSelector> self(this);
        clickToken = own->OnClick().AddListener([self] {
            if (ItemSelector* selector = self.Get()) selector->OnClick();
        });
    }
    CheckSlots();
}

// Undoes the two registrations of OnStarted. The button may be missing or already gone, hence the
// test.
void ItemSelector::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this);
    if (Engine::UI::Button* own = button.Get()) own->OnClick().RemoveListener(clickToken);
}

void ItemSelector::DestroySelf() {
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

void ItemSelector::CloseWindow() { Owner()->SetActive(false); }

void ItemSelector::SetWaiting(bool waiting) {
    isActiveSelection = waiting;
    if (Engine::UI::Image* border = selectionBorder.Get()) border->Owner()->SetActive(waiting);
}

void ItemSelector::SetActiveElement(int id) {
    if (!entitiesRead) {
        Engine::Log::Error("[Window select item] It is have not entities for set active operation!", this);
        return;
    }
    IShopEntity* entity = DatabaseEntity(id);
    if (!entity) {
        Engine::Log::Error("[Window select item] Entity with ID " + std::to_string(id) + " not exist but is called!", this);
        return;
    }
    Engine::Log::Info("[Window select item] Selected item [" + std::to_string(id) + "]" + entity->Name() + " to slot " +
                          std::to_string(slotID),
                      this);
    SendChangingEvent(entity);
}

// Deselecting comes before selecting, so choosing the same entity again leaves it selected. The
// current entity is replaced before the event goes out, so a listener that asks this selector sees
// the new one.
void ItemSelector::SendChangingEvent(IShopEntity* entity) {
    if (IShopEntity* previous = currentEntity.Get()) {
        if (IShopEntity* stored = DatabaseEntity(previous->ID())) stored->Deselect();
        if (slot == WeaponSlot::Primary) Event(Qorv::Message::DeselectSlot, MessageParameters(slotID));
    }
    currentEntity.Reset(entity);
    entity->Select();
    // The message sent is a member and not fixed here; DeselectSlot above goes out only for the
    // primary slot.
    Event(message, MessageParameters(entity->ID(), entity->ItemShopType(), slot, slotID));
    ShowEntity(entity);
}

void ItemSelector::ShowEntity(IShopEntity* entity) {
    if (Engine::UI::Image* icon = itemIcon.Get()) icon->SetSpritePath(EntityIconPath(entity));
    if (Engine::UI::Text* title = itemTitle.Get()) title->SetText(EntityTitle(entity));
}

// Catches up with a stack that changed while the selector was disabled. Only the reference,
// picture and title change: there is no Select and no change event. An id unknown to the database
// keeps the old picture.
void ItemSelector::OnEnabled() {
    if (!entitiesRead) return;
    if (IStackController* stack = isStacked ? Stack() : nullptr) {
        const int id = stack->GetWeaponID(slotID);
        IShopEntity* current = currentEntity.Get();
        if (!current || current->ID() != id)
            if (IShopEntity* held = DatabaseEntity(id)) {
                currentEntity.Reset(held);
                ShowEntity(held);
            }
    }
    CheckSlots();
    SetWaiting(false);
}

void ItemSelector::CheckSlots() {
    // The first slot has none before it to wait for, and selectors outside the stack do not lock,
    // so their lock state is left alone.
    if (!isStacked || slotID <= 0) return;
    Event(Qorv::Message::RefreshDebug, {});
    IStackController* stack = Stack();
    locked = false;
    // A slot locks when any slot before it is empty. With ids 5, -1, 8, slot 1 sees only the 5 and
    // stays open, while slot 2 meets the -1 and locks.
    for (int i = 0; stack && i < slotID && !locked; ++i) locked = stack->GetWeaponID(i) == -1;
    if (Engine::SceneObject* lock = lockElement.Get()) lock->SetActive(locked);
    if (Engine::UI::Button* own = button.Get()) own->SetInteractable(!locked);
    if (Engine::UI::Image* icon = itemIcon.Get()) icon->Owner()->SetActive(!locked);
}

void ItemSelector::OnClick() {
    if (locked) return;
    Event(Qorv::Message::SelectItem, MessageParameters(MessageType::Request, itemType, slotID, allowEmptyElements,
                                                       dynamic_cast<Engine::Object*>(currentEntity.Get())));
    // Set after the request is sent, so a reaction that ends the waiting during the event does not
    // cancel this click.
    SetWaiting(true);
    IShopEntity* current = currentEntity.Get();
    Engine::Log::Info("[WindowSelectItem] Clicked slot " + ToString(slot) + " with item " +
                          (current ? current->Name() : std::string("NULL")),
                      this);
}

void ItemSelector::OnItemChange(IShopEntity* entity) {
    // The empty item fits every type, which is how a slot can be cleared.
    const bool kind = entity && (entity->ItemShopType() == itemType || entity->ItemShopType() == ItemShopType::ItemEmpty);
    if (kind && entity->State() == ItemShopState::Available && isActiveSelection) {
        Engine::Log::Info("[Window select item] Item Change to " + entity->Name() + " with ID " +
                              std::to_string(entity->ID()) + " slot: " + std::to_string(slotID),
                          this);
        SetActiveElement(entity->ID());
    }
    CheckSlots();
    // Any ItemChange ends the waiting, also one that was null, of another type or not available.
    SetWaiting(false);
}

void ItemSelector::Reaction(Qorv::Message received, const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    switch (received) {
    case Qorv::Message::ItemChange: OnItemChange(Get<IShopEntity*>(parameters, 0)); break;
    case Qorv::Message::CancelPage:
        if (isActiveSelection) SetWaiting(false);
        break;
    case Qorv::Message::StackChange:
        // The first int names the slot and the second the new weapon: with 2 and 17, only the
        // selector of slot 2 with the same weapon slot passes on entity 17.
        if (Get<WeaponSlot>(parameters, 0) == slot && Get<int>(parameters, 0) == slotID) {
            const int id = Get<int>(parameters, 1);
            Event(Qorv::Message::ItemChange, MessageParameters(dynamic_cast<Engine::Object*>(DatabaseEntity(id)), slotID));
            Engine::Log::Info("[WindowSelectItem] StackChange  element in slot " + std::to_string(id) + " to slot  " +
                                  std::to_string(slotID),
                              this);
        }
        break;
    case Qorv::Message::SelectItem: {
        // Requests travel under the same message, so without this test a selector would take a
        // click's own request for an answer.
        if (!parameters.FindValue(&ParameterDetail::TypeOf<MessageType>, 0) ||
            Get<MessageType>(parameters, 0) != MessageType::Answer)
            break;
        IShopEntity* entity = Get<IShopEntity*>(parameters, 0);
        if (!entity) break;
        // An empty item has no type of its own to match, so only the selector that is waiting
        // accepts it.
        const bool kind = entity->ItemShopType() == itemType ||
                          (isActiveSelection && entity->ItemShopType() == ItemShopType::ItemEmpty);
        if (!kind) break;
        // A stacked selector that is not waiting and gets no true flag names slot 0: with slotID 2
        // the event carries 0, and while waiting it carries 2.
        const int target = isActiveSelection || !isStacked || Get<bool>(parameters, 0) ? slotID : 0;
        Event(Qorv::Message::ItemChange, MessageParameters(dynamic_cast<Engine::Object*>(entity), target));
        break;
    }
    default: break;
    }
}

} // namespace Qorv::UI
