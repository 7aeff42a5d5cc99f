#pragma once

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/RectTransform.h"
#include "editions/kids/WarpText.h"
#include "core/types/UIItemType.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/items/IUIItem.h"
#include "ui/localization/LocalizationLabelTextMeshPro.h"

#include <vector>

namespace Qorv::ZIVIDA {
class DataLocation;
}

namespace Qorv::UI {

/// A location on the map (UIItemType::ItemLocationIcon): its name in bent texts, its animated
/// picture while it is ready, else its coming-soon picture, badge and glow. A tap on a ready
/// location blocks input, pulses the picture and runs the curtain into the location's level-select
/// page; a tap on one that is not ready only plays its refusal sound.
///
/// Designer fields after UIBase's: "soundOnClick" (2), "soundOnBlockedClick" (2), "localizer" (the
/// labels of the name), "defaultGlow", "lockedObject", "comingSoon", "locationIcon",
/// "locationToggle", "texts" (the bent texts), "rotator" (the parent of the first bent text when
/// not set).
class ItemLocationIcon : public UIBase, public IUIItem {
public:
    int soundOnClick = 2;
    int soundOnBlockedClick = 2;
    std::vector<LocalizationLabelTextMeshPro> localizer;
    Engine::Ref<Engine::SceneObject> defaultGlow;
    Engine::Ref<Engine::SceneObject> lockedObject;
    Engine::Ref<Engine::SceneObject> comingSoon;
    Engine::Ref<Engine::UI::Image> locationIcon;
    Engine::Ref<Engine::UI::Toggle> locationToggle;
    std::vector<Engine::Ref<WarpText>> texts;
    Engine::Ref<Engine::SceneObject> rotator;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, soundOnClick);
        QORV_FIELD(v, soundOnBlockedClick);
        QORV_FIELD(v, localizer);
        QORV_FIELD(v, defaultGlow);
        QORV_FIELD(v, lockedObject);
        QORV_FIELD(v, comingSoon);
        QORV_FIELD(v, locationIcon);
        QORV_FIELD(v, locationToggle);
        QORV_FIELD(v, texts);
        QORV_FIELD(v, rotator);
    }

    /// [DataLocation, toggle group], each the first of its kind.
    void Initialize(const MessageParameters& parameters) override;
    /// Picture, badge and glow from the record; also run on the record's change notice.
    void UpdateData();
    /// The tap (bound to the icon's button).
    void OnItemClick();
    /// Asks for the location's level-select page.
    void OnItemClickResult();
    void Select();
    /// Bends every name text again.
    void UpdateTexts();
    /// The parent of the bent texts, found on first use.
    Engine::SceneObject* Rotator();
    ZIVIDA::DataLocation* GetDataLocation() const { return dataLocation.Get(); }
    Engine::SceneObject* Animated() const { return animated.Get(); }

    UIItemType ItemType() const override { return UIItemType::ItemLocationIcon; }
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    void Move(int) override {}
    void DestroySelf() override;

private:
    Engine::Ref<ZIVIDA::DataLocation> dataLocation;
    Engine::Ref<Engine::SceneObject> animated;
    // Replaced when another location is shown, left when the icon goes.
    Engine::Connection changes;
    int id = 0;
};

} // namespace Qorv::UI
