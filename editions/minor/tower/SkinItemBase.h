#pragma once

// The skin items of the tower-building edition's skin windows: the list item, the two
// information panels (the carousel's and the list's) and the rental offer.

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/items/UIItem.h"

#include <string>

namespace Qorv {
class DataUnitZindle;
}

namespace Qorv::UI {

/// What the skin items share: the skin record of their first parameter, refreshed on its change
/// notice (the connection goes with the item). An item's ID is a number of its own, unique in the
/// run; setting it does nothing.
class SkinItemBase : public UIItem {
public:
    SkinItemBase();
    int ID() const override { return number; }
    void SetID(int) override {}
    void Move(int) override {}
    void Initialize(const MessageParameters& parameters) override;
    /// Shows the skin; nothing without one.
    virtual void UpdateData() = 0;
    DataUnitZindle* Skin() const { return dataUnit.Get(); }

protected:
    /// Takes the skin and follows its change notice.
    void TakeSkin(DataUnitZindle* skin);
    /// The skin becomes the current one, when it is available.
    void SelectSkin();

    Engine::Ref<DataUnitZindle> dataUnit;
    Engine::Connection skinWatch;

private:
    int number = 0;
};

/// A skin of the list (and of the carousel): its icon, dark while not chosen, the locked
/// background while not available, the used mark while current. A click sends ItemClick [skin]
/// to the page router. Initialize [skin, toggle group].
///
/// Designer fields after UIBase's: "skinIcon", "darkIcon", "shoreImage", "lockedBG",
/// "usedSkinCheckIcon", "skinToggle", "lockShoreColor" (black, alpha 225), "unlockShoreColor"
/// (black, alpha 108).
class ItemLevelSkin : public SkinItemBase {
public:
    Engine::Ref<Engine::UI::Image> skinIcon;
    Engine::Ref<Engine::UI::Image> darkIcon;
    Engine::Ref<Engine::UI::Image> shoreImage;
    Engine::Ref<Engine::SceneObject> lockedBG;
    Engine::Ref<Engine::SceneObject> usedSkinCheckIcon;
    Engine::Ref<Engine::UI::Toggle> skinToggle;
    Engine::UI::Color lockShoreColor{0.0f, 0.0f, 0.0f, 225.0f / 255.0f};
    Engine::UI::Color unlockShoreColor{0.0f, 0.0f, 0.0f, 108.0f / 255.0f};

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, skinIcon);
        QORV_FIELD(v, darkIcon);
        QORV_FIELD(v, shoreImage);
        QORV_FIELD(v, lockedBG);
        QORV_FIELD(v, usedSkinCheckIcon);
        QORV_FIELD(v, skinToggle);
        QORV_FIELD(v, lockShoreColor);
        QORV_FIELD(v, unlockShoreColor);
    }

    UIItemType ItemType() const override { return UIItemType::ItemLevelSkin; }
    void Initialize(const MessageParameters& parameters) override;
    void UpdateData() override;
    /// ItemClick [skin] to the page router; the dark icon while the toggle is off.
    void OnItemClick();
    /// Switches the toggle on, then OnItemClick.
    void Select();
};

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
