#pragma once

#include "editions/minor/tower/SkinItemBase.h"

namespace Qorv {
class DataUnitZindle;
}

namespace Qorv::ZINDLE {

/// The carousel's information panel: the owned container for an available skin, the task with
/// its progress while the skin's task is open, the type caption otherwise; its toggle makes the
/// skin current. The toggle is on while the skin is current and can be used only for an
/// available skin that is not current. Initialize [skin].
///
/// Designer fields after UIBase's: "selectedContainer", "unawailableContainer", "unitTypeCaption",
/// "progressSlider", "progressText", "taskCaptionText", "selectionToggle", "selectCaption",
/// "selectedCaption".
class ItemSkinInformer : public UI::SkinItemBase {
public:
    Engine::Ref<Engine::SceneObject> selectedContainer;
    Engine::Ref<Engine::SceneObject> unawailableContainer;
    Engine::Ref<Engine::UI::Text> unitTypeCaption;
    Engine::Ref<Engine::UI::Slider> progressSlider;
    Engine::Ref<Engine::UI::Text> progressText;
    Engine::Ref<Engine::UI::Text> taskCaptionText;
    Engine::Ref<Engine::UI::Toggle> selectionToggle;
    Engine::Ref<Engine::SceneObject> selectCaption;
    Engine::Ref<Engine::SceneObject> selectedCaption;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, selectedContainer);
        QORV_FIELD(v, unawailableContainer);
        QORV_FIELD(v, unitTypeCaption);
        QORV_FIELD(v, progressSlider);
        QORV_FIELD(v, progressText);
        QORV_FIELD(v, taskCaptionText);
        QORV_FIELD(v, selectionToggle);
        QORV_FIELD(v, selectCaption);
        QORV_FIELD(v, selectedCaption);
    }

    UIItemType ItemType() const override { return UIItemType::ItemSkinInformer; }
    void UpdateItem(DataUnitZindle* skin);
    void UpdateData() override;
    void ChangeSelectionText();

protected:
    void OnCreated() override;
};

} // namespace Qorv::ZINDLE
