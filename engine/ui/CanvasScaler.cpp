/*
 * Turns the scaler's settings and the current screen size into a scale factor and hands it to the
 * canvas on the same object. Setters check or clamp their value, return early when nothing
 * changes, and otherwise store it and go through Changed to Apply. Values set while disabled are
 * kept and take effect when OnEnabled applies them.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine::UI {

void CanvasScaler::SetUiScaleMode(ScaleMode value) {
    if (value == uiScaleMode) return;
    uiScaleMode = value;
    Changed();
}

void CanvasScaler::SetScaleFactor(float value) {
    if (!std::isfinite(value) || value < 0.001f) {
        Log::Error("CanvasScaler: scale factor " + std::to_string(value) + " refused (it must be 0.001 or more)", this);
        return;
    }
    if (value == scaleFactor) return;
    scaleFactor = value;
    Changed();
}

void CanvasScaler::SetReferenceResolution(glm::vec2 value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
        Log::Error("CanvasScaler: a reference resolution must be finite", this);
        return;
    }
    value = glm::max(value, glm::vec2(1.0f));
    if (value == referenceResolution) return;
    referenceResolution = value;
    Changed();
}

void CanvasScaler::SetMatchWidthOrHeight(float value) {
    // NaN would pass through the clamp, so non-finite input becomes 0.
    value = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    if (value == matchWidthOrHeight) return;
    matchWidthOrHeight = value;
    Changed();
}

float CanvasScaler::ComputeScaleFactor(glm::vec2 screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // DeclareFields exposes the fields without the setters' limits, so sizes are held to 1 again;
    // a zero side would break the division or the logarithm.
    const glm::vec2 reference = glm::max(referenceResolution, glm::vec2(1.0f));
    const glm::vec2 screen = glm::max(screenSize, glm::vec2(1.0f));
    // Blending in log space keeps the factor the same for screens that are as much wider as they
    // are lower than the reference.
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // With an 800 x 600 reference, a 1600 x 600 screen has logs 1 and 0: match 0 gives 2, match 1
    // gives 1, match 0.5 about 1.41.
    return std::pow(2.0f, logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::Apply() {
    if (!IsActiveAndEnabled()) return;
    Canvas* canvas = Owner()->GetComponent<Canvas>();
    if (!canvas || !canvas->IsRootCanvas()) return;
    const float factor = ComputeScaleFactor(glm::vec2(Screen::Width(), Screen::Height()));
    // Constant pixel size returns the field unchecked; a factor out of range leaves the canvas's
    // present one.
    if (std::isfinite(factor) && factor >= 0.001f) canvas->SetScaleFactor(factor);
}

void CanvasScaler::OnCreated() {
    if (!Owner()->GetComponent<Canvas>())
        Log::Warning("CanvasScaler: the object has no canvas to scale", this);
}

void CanvasScaler::OnEnabled() { Apply(); }

void CanvasScaler::Changed() { Apply(); }

} // namespace Engine::UI
