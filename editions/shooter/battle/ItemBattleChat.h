#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/items/IUIItem.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Qorv::UI {

/// One row of the battle feed: [first name, second name, action key, team, icon (SpriteAsset*),
/// head shot]. The first name takes the colour of `colors[team]`; the second name the colour of
/// its own team when a second int gives it, else the other of the first two colours. The action
/// text ("label_connected", "label_disconnected", translated) shows only for those two keys, so a
/// kill row reads name, weapon icon, name. Names are escaped before they go into rich text. A team
/// number without a colour logs one line and leaves the row unfilled (Filled() false).
///
/// Designer fields after UIBase's: "id", "performerText", "actionText", "victimText", "colors",
/// "headShotIcon", "weaponIcon".
class ItemBattleChat : public UIBase, public IUIItem {
public:
    int id = 0;
    Engine::Ref<Engine::UI::Text> performerText;
    Engine::Ref<Engine::UI::Text> actionText;
    Engine::Ref<Engine::UI::Text> victimText;
    /// Team colours, indexed by team number.
    std::vector<glm::vec4> colors;
    Engine::Ref<Engine::UI::Image> headShotIcon;
    Engine::Ref<Engine::UI::Image> weaponIcon;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, id);
        QORV_FIELD(v, performerText);
        QORV_FIELD(v, actionText);
        QORV_FIELD(v, victimText);
        QORV_FIELD(v, colors);
        QORV_FIELD(v, headShotIcon);
        QORV_FIELD(v, weaponIcon);
    }

    void Initialize(const MessageParameters& parameters) override;
    void Move(int) override {}
    void DestroySelf() override;
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    UIItemType ItemType() const override { return UIItemType::ItemBattleChat; }

    /// False when the last Initialize met a team without a colour.
    bool Filled() const { return filled; }

private:
    /// Whether the team has a colour; one error line when not.
    bool HasColor(int team) const;

    bool filled = false;
};

} // namespace Qorv::UI
