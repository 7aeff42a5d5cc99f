/*
 * Takes the safe area's bottom inset off a rectangle's height, then derives a canvas scale factor
 * from what is left. OnStarted runs the fit once. The height change comes first and stays even
 * when the scaler stage returns early; the portrait factor reads the reduced height, so the two
 * stages cannot be swapped.
 */
#include "ui/CanvasScaleHelper.h"

#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <cmath>

namespace Qorv::UI {

void CanvasScaleHelper::OnStarted() { ApplySafeArea(); }

void CanvasScaleHelper::ApplySafeArea() {
    Engine::UI::RectTransform* rect = RectTransform();
    if (!rect) {
        Engine::Log::Error("[CanvasScaleHelper] " + Name() + " has no rectangle to fit to the safe area", this);
        return;
    }
    const float bottom = Engine::UI::Screen::SafeArea().YMin();
    glm::vec2 sizeDelta = rect->SizeDelta();
    // Works on the current height, so a second call would shrink it again. A bottom edge of 60
    // turns a size delta of 0 into -90.
    sizeDelta.y -= std::fabs(1.5f * bottom);
    rect->SetSizeDelta(sizeDelta);

    Engine::UI::CanvasScaler* scaler = canvasScaler.Get();
    if (!scaler || scaler->UiScaleMode() != Engine::UI::ScaleMode::ConstantPixelSize) return;
    const float reference = portrait ? referenceResolution.y : referenceResolution.x;
    // The negated comparison refuses NaN as well as zero and negative values.
    if (!(reference > 0.0f)) {
        Engine::Log::Error("[CanvasScaleHelper] " + Name() + ": the reference resolution must be above 0", this);
        return;
    }
    float factor = 0.0f;
    if (portrait) {
        const float screenHeight = static_cast<float>(Engine::UI::Screen::Height());
        // Uses the factor the scaler had before this call: 2400 pixels, a size delta of -90,
        // factor 1 and reference 1920 give 2310 / 1920, about 1.2.
        factor = (screenHeight - std::fabs(sizeDelta.y * scaler->ScaleFactor())) / reference;
    } else {
        // The anchor is a fraction of the screen: it is taken off in pixels.
        const float screenWidth = static_cast<float>(Engine::UI::Screen::Width());
        factor = (screenWidth - rect->AnchorMin().x * screenWidth) / reference;
    }
    scaler->SetScaleFactor(factor);
}

} // namespace Qorv::UI
