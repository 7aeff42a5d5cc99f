#pragma once

#include "editions/minor/tower/SkinItemBase.h"

namespace Qorv {
class DataUnitZindle;
}

namespace Qorv::UI {

/// A rental offer: the skin's icon and the take button, which sends ItemClick [skin, SkinOffer]
/// to the page router. Initialize [skin].
/// Designer fields after UIBase's: "skinIcon", "applySkinButton".
class ItemSkinOffer : public SkinItemBase {
public:
    Engine::Ref<Engine::UI::Image> skinIcon;
    Engine::Ref<Engine::UI::Button> applySkinButton;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, skinIcon);
        QORV_FIELD(v, applySkinButton);
    }

    UIItemType ItemType() const override { return UIItemType::ItemSkinOffer; }
    void UpdateData() override;
    void OnItemClick();
    void Select() { OnItemClick(); }

protected:
    void OnCreated() override;
};

} // namespace Qorv::UI
