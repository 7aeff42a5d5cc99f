#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"
#include "data/prices/IPrice.h"
#include "ui/pages/Window.h"

#include <cstdint>
#include <string>

namespace Qorv {
class DataLong;
class DataResource;
class IPrice;
}

namespace Qorv::ZINDLE {

/// The combo: shows the int of its page for showTime seconds, counting down once a second.
/// Designer fields after Window's: "comboValueText", "showTime" (9).
class PanelCombo : public UI::Window {
public:
    Engine::Ref<Engine::UI::Text> comboValueText;
    int32_t showTime = 9;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, comboValueText);
        QORV_FIELD(v, showTime);
    }

    void AfterShow(const MessageParameters& parameters) override;
    /// Writes the combo and restarts the countdown.
    void UpdateData();
    int32_t Counter() const { return counter; }
    int32_t ComboValue() const { return comboValue; }

private:
    static Engine::Routine Wait(Engine::Ref<PanelCombo> self);

    int32_t counter = 0;
    int32_t comboValue = 0;
    Engine::RoutineHandle countdown;
};

} // namespace Qorv::ZINDLE
