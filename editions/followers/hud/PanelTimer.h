#pragma once

#include "core/bus/ISubscriber.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <string>

namespace Qorv::MABBEX {

/// The round's time left: Message::Timer [int seconds] shows them as minutes and seconds (120 as
/// 02:00, a negative count as 00:00). Message::HidePanels [bool] hides the panel (true) or shows
/// it (false).
///
/// Designer field after UIBase's: "timer".
class PanelTimer : public UI::UIBase, public ISubscriber {
public:
    Engine::Ref<Engine::UI::Text> timer;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, timer);
    }

    std::string Description() const override { return "PanelTimer"; }
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    void OnStarted() override;
    void OnDestroyed() override;
};

} // namespace Qorv::MABBEX
