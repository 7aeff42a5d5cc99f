#pragma once

#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "editions/idle_merge/hud/BoostIconType.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/items/IUIItem.h"

#include <string>

namespace Qorv {

/// A boost icon item (item kind ItemBoostIcon). Initialize [icon path, info key, id, BoostIconType]
/// (values read by type): iconString, the translated info text, id and type. It listens to the UI
/// service from its start to its destruction and reacts to no message. Move is not supported (an
/// error line).
///
/// Designer fields after UIBase's: "boostIconType" (the type, None; "type" names the component in
/// a file), "icon", "boostInfoText", "button", "iconString" (empty), "id" (-1).
class ItemBoostIconTessarks : public UI::UIBase, public UI::IUIItem, public ISubscriber {
public:
    BoostIconType type = BoostIconType::None;
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Text> boostInfoText;
    Engine::Ref<Engine::UI::Button> button;
    std::string iconString;
    int id = -1;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        v.Field("boostIconType", type);
        QORV_FIELD(v, icon);
        QORV_FIELD(v, boostInfoText);
        QORV_FIELD(v, button);
        QORV_FIELD(v, iconString);
        QORV_FIELD(v, id);
    }

    // IUIItem
    void Initialize(const MessageParameters& parameters) override;
    /// Not supported: an error line.
    void Move(int index) override;
    void DestroySelf() override;
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    UIItemType ItemType() const override { return UIItemType::ItemBoostIcon; }

    // ISubscriber
    /// "[ItemBoostIcon]"; writing it does nothing.
    std::string Description() const override { return "[ItemBoostIcon]"; }
    void SetDescription(const std::string&) override {}
    /// Nothing.
    void Reaction(Qorv::Message, const MessageParameters&) override {}

protected:
    void OnStarted() override;
    void OnDestroyed() override;
};

} // namespace Qorv
