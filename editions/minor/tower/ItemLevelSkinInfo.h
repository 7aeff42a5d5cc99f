#pragma once

#include "editions/minor/tower/SkinItemBase.h"

namespace Qorv {
class DataUnitZindle;
}

namespace Qorv::UI {

/// The list's information panel: the select button while the skin is owned and not current, the
/// selected mark while it is current, the skin's name while it is only a default one.
/// Designer fields after UIBase's: "playButton", "additionalCaptionText", "selectedTextPlacer".
class ItemLevelSkinInfo : public SkinItemBase {
public:
    Engine::Ref<Engine::UI::Button> playButton;
    Engine::Ref<Engine::UI::Text> additionalCaptionText;
    Engine::Ref<Engine::SceneObject> selectedTextPlacer;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, playButton);
        QORV_FIELD(v, additionalCaptionText);
        QORV_FIELD(v, selectedTextPlacer);
    }

    UIItemType ItemType() const override { return UIItemType::ItemLevelSkinInfo; }
    void UpdateItem(DataUnitZindle* skin);
    void UpdateData() override;
    void Select() { SelectSkin(); }

protected:
    void OnCreated() override;
};

} // namespace Qorv::UI
