#pragma once

#include "core/bus/Message.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "ui/UIBase.h"

#include <string>

namespace Qorv {
class DataBool;
}

namespace Qorv::UI {

/// An on/off control of the player's settings: a toggle, or a slider used as a switch (on at 1).
/// When it starts it shows the player's flag dataBoolId (ReferenceType::Bools) before it listens,
/// so that sends nothing. Each change sends message [the bool] to the UI service's own Reaction
/// (when message is not None), stores the flag (when the player has it) and shows onOptionSprite
/// for on and offOptionSprite for off on targetImage (a picture that is not set is not shown).
///
/// Designer fields after UIBase's: "toggle", "slider", "message" (None), "dataBoolId"
/// ("bools.settings.sound"), "targetImage", "onOptionSprite", "offOptionSprite".
class UIToggle : public UIBase {
public:
    Engine::Ref<Engine::UI::Toggle> toggle;
    Engine::Ref<Engine::UI::Slider> slider;
    Qorv::Message message = Qorv::Message::None;
    std::string dataBoolId = "bools.settings.sound";
    Engine::Ref<Engine::UI::Image> targetImage;
    Engine::UI::Sprite onOptionSprite;
    Engine::UI::Sprite offOptionSprite;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, toggle);
        QORV_FIELD(v, slider);
        QORV_FIELD(v, message);
        QORV_FIELD(v, dataBoolId);
        QORV_FIELD(v, targetImage);
        QORV_FIELD(v, onOptionSprite);
        QORV_FIELD(v, offOptionSprite);
    }

    /// The player's flag, found when the toggle started; nullptr when the player has none.
    Qorv::DataBool* Data() const { return data.Get(); }

protected:
    void OnStarted() override;

private:
    void OnToggleChanged(bool value);
    void OnSliderChanged(float value);
    void Changed(bool value);
    void ShowPicture(bool on);

    Engine::Ref<Qorv::DataBool> data;
    Engine::Connection toggleChanges;
    Engine::Connection sliderChanges;
};

} // namespace Qorv::UI
