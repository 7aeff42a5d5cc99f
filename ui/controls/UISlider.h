#pragma once

#include "core/bus/Message.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Slider.h"
#include "ui/UIBase.h"

namespace Qorv::UI {

/// A slider of the UI: each change of its value x sends message [x as a float] to the UI
/// service's own Reaction. It listens from its creation on and, unlike other UI elements, caches
/// no rectangle.
///
/// Designer fields after UIBase's: "message" (ZoomPercent), "slider".
class UISlider : public UIBase {
public:
    Qorv::Message message = Qorv::Message::ZoomPercent;
    Engine::Ref<Engine::UI::Slider> slider;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, message);
        QORV_FIELD(v, slider);
    }

protected:
    /// Listens to the slider (in place of the UIBase step).
    void OnCreated() override;

private:
    Engine::Connection changes;
};

} // namespace Qorv::UI
