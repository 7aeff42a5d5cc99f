#pragma once

#include "core/bus/ISubscriber.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIBase.h"

#include <string>
#include <utility>
#include <vector>

namespace Qorv::UI {
class IUIItem;
}

namespace Qorv::MABBEX {

class TimeBonusLogic;

/// The running bonuses of the player's band: on Message::BattleInformation [bonus] from the page
/// router (a timed bonus started or started again) the bonus's icon (ItemTimeBonus) is made under
/// root, once per bonus object, or initialised again, which restarts its countdown.
///
/// Designer fields after UIBase's: "root" (its own object when unset), "description".
class PanelBonuses : public UI::UIBase, public ISubscriber {
public:
    Engine::Ref<Engine::UI::RectTransform> root;
    std::string description = "PanelBonuses";

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, root);
        QORV_FIELD(v, description);
    }

    std::string Description() const override { return description; }
    void SetDescription(const std::string& value) override { description = value; }
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Makes or refreshes the icon of the bonus.
    void DrawBonus(TimeBonusLogic* bonus);
    /// The icon of a bonus, or nullptr.
    UI::IUIItem* Icon(const TimeBonusLogic* bonus) const;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    std::vector<std::pair<Engine::Ref<TimeBonusLogic>, Engine::Ref<UI::IUIItem>>> items;
};

} // namespace Qorv::MABBEX
