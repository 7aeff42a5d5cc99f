#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/items/UIItem.h"

namespace Qorv::MABBEX {

class DataObjectMabbex;
class DataObjectsMabbex;

/// The shop's panel of the selected skin: while it is available the selection (its toggle makes
/// it the current one of its group), while its requirement is open the task with its progress,
/// otherwise the caption of its kind. The toggle is on while the skin is current and can be used
/// only for an available skin that is not current; only an available skin is ever made current.
/// Initialize [object, collection].
///
/// Designer fields after UIBase's: "selectedContainer", "unawailableContainer",
/// "unitTypeCaption", "progressSlider", "progressText", "taskCaptionText", "selectionToggle",
/// "selectCaption", "selectedCaption".
class ItemSkinInformer : public UI::UIBase, public UI::IUIItem {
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

    ItemSkinInformer();
    UIItemType ItemType() const override { return UIItemType::ItemSkinInformer; }
    int ID() const override { return number; }
    void SetID(int) override {}
    void Move(int) override {}
    void DestroySelf() override;
    void Initialize(const MessageParameters& parameters) override;

    /// Shows another object: the toggle on exactly when it is current; then UpdateData.
    void UpdateItem(DataObjectMabbex* object);
    /// The containers, the task's progress and the kind's caption; then ChangeSelectionText.
    void UpdateData();
    /// The captions follow the toggle; on, the skin is selected.
    void ChangeSelectionText();
    /// The object becomes the current one of its group, when it is available.
    void SelectSkin();

    DataObjectMabbex* DataObject() const { return dataObject.Get(); }

protected:
    void OnCreated() override;

private:
    Engine::Ref<DataObjectsMabbex> dataObjects;
    Engine::Ref<DataObjectMabbex> dataObject;
    int number = 0;
};

} // namespace Qorv::MABBEX
