#pragma once

#include "action/match/labels/ItemContext.h"
#include "core/types/ItemShopType.h"
#include "data/contracts/WeaponSlot.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "ui/items/IUIItem.h"

namespace Qorv::UI {

/// A weapon's context button over the world (placed in the scene): a tap asks the weapon shop for
/// its kind with the empty element allowed and the weapon the profile holds in its slot
/// (SelectItem [Request, itemType, 0, true, entity] straight to the router); hovering tells
/// HighlightItem [slot, true], leaving [slot, false]. Its ID is always 0.
///
/// Designer fields after ItemContext's: "image", "itemType", "slot", "itemId".
class ButtonContext : public ItemContext, public IUIItem {
public:
    Engine::Ref<Engine::UI::Image> image;
    ItemShopType itemType = ItemShopType::ItemEmpty;
    WeaponSlot slot = WeaponSlot::None;
    int itemId = -1;

    void DeclareFields(Engine::FieldVisitor& v) {
        ItemContext::DeclareFields(v);
        QORV_FIELD(v, image);
        QORV_FIELD(v, itemType);
        QORV_FIELD(v, slot);
        QORV_FIELD(v, itemId);
    }

    // IUIItem
    void Move(int) override {}
    /// Reads the first scene object (the target), sprite (the picture), ItemShopType and
    /// WeaponSlot; itemId becomes the weapon the profile holds in that slot.
    void Initialize(const MessageParameters& parameters) override;
    void DestroySelf() override;
    int ID() const override { return 0; }
    void SetID(int) override {}
    UIItemType ItemType() const override { return UIItemType::ItemButtonContext; }

    /// Bound to the button's pointer events in the designer.
    void Click();
    void OnHover();
    void OffHover();
};

} // namespace Qorv::UI
