#pragma once

#include "editions/minor/tower/SkinItemBase.h"

namespace Qorv {
class DataUnitZindle;
}

namespace Qorv::UI {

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

} // namespace Qorv::UI
