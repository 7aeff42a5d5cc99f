#pragma once

#include "core/bus/ISubscriber.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <string>

namespace Qorv::UI {

/// The scope panel: shown exactly while zoomed (Message::Zoom [bool] from the router), hidden when
/// it starts. The first zoom sets `zoomValue` to where the main camera's zoom field of view stands
/// in its range. Message::AutoShotTimer [Clamper*] shows the auto-shot timer (its seconds with two
/// decimals and its percent) only while it runs, above 0 and below its maximum. It listens to the
/// router and the input service from its creation, so that it hears them while hidden; a missing
/// optional field is skipped.
///
/// Designer fields after UIBase's: "timerText", "timerImage", "zoomValue", "firstZoom" (true).
class PanelCrosshair : public UIBase, public ISubscriber {
public:
    Engine::Ref<Engine::UI::Text> timerText;
    Engine::Ref<Engine::UI::Slider> timerImage;
    Engine::Ref<Engine::UI::Slider> zoomValue;
    bool firstZoom = true;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, timerText);
        QORV_FIELD(v, timerImage);
        QORV_FIELD(v, zoomValue);
        QORV_FIELD(v, firstZoom);
    }

    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void Subscribe();
    void ShowTimer(bool shown);
    void Zoom(bool zoomed);
};

} // namespace Qorv::UI
