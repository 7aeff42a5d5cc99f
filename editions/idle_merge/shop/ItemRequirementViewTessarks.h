#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/items/IUIItem.h"

#include <string>

namespace Qorv {

class IPayer;
class RequirementUnitLevel;

/// The badge a ship row shows instead of its price while the ship level it needs was never owned
/// (item kind ItemRequirement): the needed level and that ship's picture.
///
/// Initialize [RequirementUnitLevel, IPayer]: the requirement is kept weakly; when it names an
/// existing ship the object is named "ItemRequirement[<ship id>]" and unitIcon shows the
/// requirement's icon; levelText shows the needed level. Move does nothing.
///
/// Designer fields after UIBase's: "levelText", "unitIcon", "ID" (-1).
class ItemRequirementViewTessarks : public UI::UIBase, public UI::IUIItem {
public:
    Engine::Ref<Engine::UI::Text> levelText;
    Engine::Ref<Engine::UI::Image> unitIcon;
    int id = -1;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, levelText);
        QORV_FIELD(v, unitIcon);
        v.Field("ID", id);
    }

    /// The requirement shown, or nullptr once it is gone.
    RequirementUnitLevel* Requirement() const { return requirement.Get(); }
    /// Takes a new requirement and shows its level (nothing without one).
    void UpdateItem(RequirementUnitLevel* value);
    /// Puts text in levelText.
    void SetValue(const std::string& text);

    // IUIItem
    void Initialize(const MessageParameters& parameters) override;
    void Move(int) override {}
    void DestroySelf() override;
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    UIItemType ItemType() const override { return UIItemType::ItemRequirement; }

private:
    Engine::Ref<RequirementUnitLevel> requirement;
};

} // namespace Qorv
