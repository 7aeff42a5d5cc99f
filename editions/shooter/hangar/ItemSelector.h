#pragma once

#include "action/weapons/contracts/IShopEntity.h"
#include "core/bus/ISubscriber.h"
#include "core/types/ItemShopType.h"
#include "core/bus/Message.h"
#include "core/bus/SubscriberSender.h"
#include "data/contracts/WeaponSlot.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/items/IUIItem.h"

#include <string>
#include <vector>

namespace Qorv::UI {

/// One equipment slot of the hangar: the entity equipped in a profile weapon slot, or in one place
/// of the weapon stack (stacked). A click asks the weapon shop for the slot's kind (SelectItem
/// [Request, itemType, slotID, allowEmptyElements, current entity]) and marks the selector as
/// waiting (the border); the shop's answer comes back as ItemChange, which equips an Available
/// entity of the slot's kind (or the empty item) in the waiting selector only. Equipping deselects
/// the entity before it (and clears its stack place), selects the new one and announces `message`
/// [id, kind, slot, slotID]. A stacked place after an empty one is locked: it shows its lock and
/// cannot be clicked. Each time it is shown again a stacked place shows what the stack holds
/// there, without announcing anything: the shop may have equipped the place meanwhile.
///
/// Made by the guns window with [place, kind, slot, allow empty, stacked, show index, two scroller
/// objects (not used)]. Designer fields after UIBase's: "itemIcon", "indexTitle", "itemTitle",
/// "itemType", "slot", "slotID", "lockElement", "selectionBorder", "allowEmptyElements",
/// "isStacked", "message" (WeaponChase).
class ItemSelector : public UIBase, public IUIItem, public SubscriberSender, public ISubscriber {
public:
    Engine::Ref<Engine::UI::Image> itemIcon;
    Engine::Ref<Engine::UI::Text> indexTitle;
    Engine::Ref<Engine::UI::Text> itemTitle;
    ItemShopType itemType = ItemShopType::ItemEmpty;
    WeaponSlot slot = WeaponSlot::None;
    int slotID = -1;
    Engine::Ref<Engine::SceneObject> lockElement;
    Engine::Ref<Engine::UI::Image> selectionBorder;
    bool allowEmptyElements = false;
    bool isStacked = false;
    Qorv::Message message = Qorv::Message::WeaponChase;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, itemIcon);
        QORV_FIELD(v, indexTitle);
        QORV_FIELD(v, itemTitle);
        QORV_FIELD(v, itemType);
        QORV_FIELD(v, slot);
        QORV_FIELD(v, slotID);
        QORV_FIELD(v, lockElement);
        QORV_FIELD(v, selectionBorder);
        QORV_FIELD(v, allowEmptyElements);
        QORV_FIELD(v, isStacked);
        QORV_FIELD(v, message);
    }

    std::string Description() const override { return "[Window Select Item] " + Name(); }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message received, const MessageParameters& parameters) override;

    // IUIItem
    void Initialize(const MessageParameters& parameters) override;
    void Move(int) override {}
    void DestroySelf() override;
    int ID() const override { return slotID; }
    void SetID(int value) override { slotID = value; }
    UIItemType ItemType() const override { return UIItemType::ItemWindowSelectItem; }

    /// The click: asks the shop (see the class).
    void OnClick();
    /// Deactivates the selector.
    void CloseWindow();
    /// Equips the entity of that id (logged when there is none).
    void SetActiveElement(int id);
    /// Locks a stacked place after an empty one (see the class).
    void CheckSlots();

    IShopEntity* CurrentEntity() const { return currentEntity.Get(); }
    bool IsActiveSelection() const { return isActiveSelection; }
    bool Locked() const { return locked; }

protected:
    void OnStarted() override;
    /// The after-show step: the lock check, the wait ends, and a stacked place shows the weapon
    /// the stack holds there now (the shop may have changed it meanwhile).
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    void ShowEntity(IShopEntity* entity);
    void SendChangingEvent(IShopEntity* entity);
    void OnItemChange(IShopEntity* entity);
    void SetWaiting(bool waiting);
    static IShopEntity* DatabaseEntity(int id);

    std::vector<Engine::Ref<IShopEntity>> entities;
    bool entitiesRead = false;
    bool isActiveSelection = false;
    bool locked = false;
    Engine::Ref<IShopEntity> currentEntity;
    Engine::Ref<Engine::UI::Button> button;
    Engine::CallbackToken clickToken = 0;
};

} // namespace Qorv::UI
