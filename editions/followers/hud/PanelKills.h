#pragma once

#include "core/bus/ISubscriber.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <string>

namespace Qorv::MABBEX {

/// The player's kills in the round: Message::Kills [int] shows the number. Message::HidePanels
/// [bool] hides the panel (true) or shows it (false).
///
/// Designer field after UIBase's: "killsAmountText".
class PanelKills : public UI::UIBase, public ISubscriber {
public:
    Engine::Ref<Engine::UI::Text> killsAmountText;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, killsAmountText);
    }

    std::string Description() const override { return "PanelKills"; }
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    void OnStarted() override;
    void OnDestroyed() override;
};

} // namespace Qorv::MABBEX
