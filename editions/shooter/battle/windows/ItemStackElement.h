#pragma once

#include "editions/shooter/battle/windows/IItemStackElement.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/UIBase.h"

#include <string>

namespace Qorv::UI {

/// A cell of the battle weapon stack bar, made with [IWeaponEntity*, place text, float charge]:
/// the weapon's shop picture ("Textures/ShopItems/" + its icon name), the place's number and the
/// charge as the fill of `charge`; the toggle starts off. Its ID is the weapon's id (-1 without a
/// weapon). The cell keeps the id and icon name, not the entity, which belongs to the database.
///
/// Designer fields after UIBase's: "toggle", "icon", "itemNumberTitle", "charge".
class ItemStackElement : public UIBase, public IItemStackElement {
public:
    Engine::Ref<Engine::UI::Toggle> toggle;
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Text> itemNumberTitle;
    Engine::Ref<Engine::UI::Image> charge;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, toggle);
        QORV_FIELD(v, icon);
        QORV_FIELD(v, itemNumberTitle);
        QORV_FIELD(v, charge);
    }

    void On(bool on) override;
    void Initialize(const MessageParameters& parameters) override;
    void Move(int) override {}
    void DestroySelf() override;
    int ID() const override { return weaponId; }
    void SetID(int value) override { weaponId = value; }
    UIItemType ItemType() const override { return UIItemType::ItemStackElement; }

private:
    int weaponId = -1;
};

} // namespace Qorv::UI
