#pragma once

#include "editions/shooter/battle/windows/IItemFrag.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Toggle.h"
#include "ui/UIBase.h"

namespace Qorv::UI {

/// A mark of the frag strip: its toggle is on once the frag is made.
///
/// Designer fields after UIBase's: "toggle", "id".
class ItemFrag : public UIBase, public IItemFrag {
public:
    Engine::Ref<Engine::UI::Toggle> toggle;
    int id = 0;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, toggle);
        QORV_FIELD(v, id);
    }

    void On(bool on) override;
    void Initialize(const MessageParameters&) override {}
    void Move(int) override {}
    void DestroySelf() override;
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    UIItemType ItemType() const override { return UIItemType::ItemFrag; }
};

} // namespace Qorv::UI
