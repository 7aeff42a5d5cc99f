#pragma once

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/RectTransform.h"
#include "core/types/UIItemType.h"
#include "editions/kids/LevelType.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/items/IUIItem.h"

#include <string>

namespace Qorv::ZIVIDA {
class DataLocation;
class ReferenceLevel;
} // namespace Qorv::ZIVIDA

namespace Qorv::UI {

/// A level of the level-select screen (UIItemType::ItemLevelIcon): its picture on its background,
/// the won picture while the level is won, and for the bonus a lock until the bonus is available.
/// A tap on an unlocked icon blocks input, pulses the icon and runs the curtain, then sends
/// GamePhase [type] on the UI bus.
///
/// Designer fields after UIBase's: "soundOnClick" (2), "blockedIcon", "completeIcon", "levelIcon",
/// "bg", "locationToggle".
class ItemLevelIcon : public UIBase, public IUIItem {
public:
    int soundOnClick = 2;
    Engine::Ref<Engine::UI::Image> blockedIcon;
    Engine::Ref<Engine::UI::Image> completeIcon;
    Engine::Ref<Engine::UI::Image> levelIcon;
    Engine::Ref<Engine::UI::Image> bg;
    Engine::Ref<Engine::UI::Toggle> locationToggle;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, soundOnClick);
        QORV_FIELD(v, blockedIcon);
        QORV_FIELD(v, completeIcon);
        QORV_FIELD(v, levelIcon);
        QORV_FIELD(v, bg);
        QORV_FIELD(v, locationToggle);
    }

    /// [DataLocation, level type (int), games root, ReferenceLevel, toggle group, background path].
    void Initialize(const MessageParameters& parameters) override;
    void UpdateData(const std::string& bgPath);
    /// The bonus locks while it is not available; the won picture shows while the level is won.
    void UpdateView();
    /// The tap (bound to the icon's button); nothing while Locked.
    void OnItemClick();
    /// GamePhase [the level type] through the UI service's Event.
    void OnItemClickResult();

    ZIVIDA::LevelType Type() const { return static_cast<ZIVIDA::LevelType>(type); }
    bool Locked() const { return locked; }
    ZIVIDA::DataLocation* Location() const { return location.Get(); }

    UIItemType ItemType() const override { return UIItemType::ItemLevelIcon; }
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    void Move(int) override {}
    void DestroySelf() override;

protected:
    void OnEnabled() override;

private:
    int type = 0;
    Engine::Ref<ZIVIDA::ReferenceLevel> referenceLevel;
    Engine::Ref<Engine::UI::RectTransform> gameRoot;
    Engine::Ref<ZIVIDA::DataLocation> location;
    int id = 0;
    bool locked = false;
};

} // namespace Qorv::UI
