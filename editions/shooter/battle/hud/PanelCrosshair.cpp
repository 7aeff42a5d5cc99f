/*
 * Switches the scope panel with the zoom and drives the auto-shot countdown inside it. The
 * subscriptions are made at creation, repeated at start and held until destruction, not tied to
 * the object being active: OnStarted deactivates the object, and only a later Zoom message brings
 * it back. Reaction hands Zoom on to the method of that name and treats AutoShotTimer itself.
 */
#include "editions/shooter/battle/hud/PanelCrosshair.h"

#include "action/units/cameras/SwitchableMainCamera.h"
#include "action/units/contracts/ICameraEffecter.h"
#include "core/registry/ExtensionsBase.h"
#include "data/settings/Clamper.h"
#include "engine/SceneObject.h"

#include <cstdio>

namespace Qorv::UI {

std::string PanelCrosshair::Description() const { return "[PanelCrosshair] " + Owner()->Name(); }

void PanelCrosshair::OnCreated() {
    UIBase::OnCreated();
    Subscribe();
}

void PanelCrosshair::OnStarted() {
    // Services of the same file may register after this panel was created: join them now too
    // (a second subscription is ignored).
    Subscribe();
    ShowTimer(false);
    Owner()->SetActive(false);
}

void PanelCrosshair::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this);
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::Input, this);
}

void PanelCrosshair::Subscribe() {
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    ExtensionsBase::AddSubscriber(Qorv::StaticType::Input, this);
}

// Only the object of `timerImage` is switched; `timerText` keeps its own active state and its last
// text.
void PanelCrosshair::ShowTimer(bool shown) {
    if (Engine::UI::Slider* slider = timerImage.Get()) slider->Owner()->SetActive(shown);
}

void PanelCrosshair::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message == Qorv::Message::Zoom) {
        Zoom(ExtensionMethods::Get<bool>(parameters, 0));
        return;
    }
    if (message != Qorv::Message::AutoShotTimer) return;
    const Clamper* clamper = ExtensionMethods::Get<Clamper*>(parameters, 0);
    // The comparison with the maximum is exact. With a maximum of 3, a current value of 3 or 0
    // hides the timer, while 2.99 shows it as "2.99".
    if (!clamper || clamper->current <= 0.0f || clamper->current == clamper->max) {
        ShowTimer(false);
        return;
    }
    ShowTimer(true);
    if (Engine::UI::Text* text = timerText.Get()) {
        char shown[32];
        // The size given to snprintf bounds the write, so a very long number is cut to 31
        // characters and still ends in a null.
        std::snprintf(shown, sizeof shown, "%.2f", static_cast<double>(clamper->current));
        text->SetText(shown);
    }
    if (Engine::UI::Slider* slider = timerImage.Get()) slider->SetValue(clamper->Percent());
}

void PanelCrosshair::Zoom(bool zoomed) {
    Owner()->SetActive(zoomed);
    // Zooming in hides the timer as well as zooming out, so no old countdown is seen; the next
    // AutoShotTimer message shows it again if it is running.
    ShowTimer(false);
    // Zooming out returns here without using up `firstZoom`.
    if (!zoomed || !firstZoom) return;
    // Cleared before the camera is looked up, so the slider is set from here at most once and
    // later zooms leave its value alone.
    firstZoom = false;
    auto* camera = dynamic_cast<SwitchableMainCamera*>(ExtensionsBase::Instance(Qorv::StaticType::MainCamera));
    ICameraEffecter* effecter = camera ? camera->Effecter() : nullptr;
    Clamper* fov = effecter ? effecter->ZoomFOV() : nullptr;
    if (Engine::UI::Slider* slider = zoomValue.Get(); slider && fov) slider->SetValue(fov->Percent());
}

} // namespace Qorv::UI
