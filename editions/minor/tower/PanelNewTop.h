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

/// The new best: the caption blinks red and white every 0.4 s; the panel closes after
/// defaultShowTime seconds.
/// Designer fields after Window's: "captionLabel", "defaultShowTime" (3).
class PanelNewTop : public UI::Window {
public:
    Engine::Ref<Engine::UI::Text> captionLabel;
    int32_t defaultShowTime = 3;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, captionLabel);
        QORV_FIELD(v, defaultShowTime);
    }

    void AfterShow(const MessageParameters& parameters) override;
    void UpdateData() { Close(static_cast<float>(defaultShowTime)); }

protected:
    void OnEnabled() override;

private:
    static Engine::Routine Blinker(Engine::Ref<PanelNewTop> self);
};

} // namespace Qorv::ZINDLE
