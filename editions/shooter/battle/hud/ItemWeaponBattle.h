#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/items/IUIItem.h"

namespace Qorv::UI {

/// The card of a wielded weapon in the battle weapons panel, made with [IWeaponBehaviour*]: its
/// icon picture, translated name, and the current Cage and Ammunition of its settings. A field
/// that is not set is skipped.
///
/// Designer fields after UIBase's: "icon", "title", "cage", "ammunition", "id".
class ItemWeaponBattle : public UIBase, public IUIItem {
public:
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Text> title;
    Engine::Ref<Engine::UI::Text> cage;
    Engine::Ref<Engine::UI::Text> ammunition;
    int id = 0;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, icon);
        QORV_FIELD(v, title);
        QORV_FIELD(v, cage);
        QORV_FIELD(v, ammunition);
        QORV_FIELD(v, id);
    }

    void Initialize(const MessageParameters& parameters) override;
    void Move(int) override {}
    void DestroySelf() override;
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    UIItemType ItemType() const override { return UIItemType::ItemWeaponBattle; }
};

} // namespace Qorv::UI
