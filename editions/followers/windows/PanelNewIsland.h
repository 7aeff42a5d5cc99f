#pragma once

#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv::MABBEX {

/// The banner of a new island: its caption blinks red and white every 0.4 seconds while it is on
/// screen, and it closes itself defaultShowTime seconds after it shows. A request of its page
/// while it is on screen starts the close timer again.
///
/// Designer fields after Window's: "captionLabel", "defaultShowTime" (3).
class PanelNewIsland : public UI::Window {
public:
    /// Seconds between two colours of the caption.
    static constexpr double BlinkSeconds = 0.4;

    Engine::Ref<Engine::UI::Text> captionLabel;
    int defaultShowTime = 3;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, captionLabel);
        QORV_FIELD(v, defaultShowTime);
    }

    std::string Description() const override { return "[PanelNewIsland] " + Name(); }
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// The base, then the timed close.
    void AfterShow(const MessageParameters& parameters) override;
    /// The close timer starts again.
    void UpdateData();

    bool Blinking() const { return blink.IsRunning(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    static Engine::Routine Blink(Engine::Ref<PanelNewIsland> self);
    void SwitchColour();

    Engine::RoutineHandle blink;
};

} // namespace Qorv::MABBEX
