#pragma once

#include "engine/Behaviour.h"
#include "engine/EnumNames.h"
#include "engine/Fields.h"

#include <glm/glm.hpp>

namespace Engine::UI {

/// How a canvas scaler sets its canvas's scale factor.
QORV_ENUM(ScaleMode, int, ConstantPixelSize = 0, ScaleWithScreenSize = 1)

/// Sets the scale factor of the root canvas on its object, every frame the screen or a setting
/// changed. Constant pixel size: the factor is ScaleFactor(), which code may set (the page router
/// sets it from the screen size). Scale with screen size: the factor makes the reference resolution
/// fit the screen, blending between fitting the width (match 0) and the height (match 1) on a
/// logarithmic scale, so that a screen twice as wide and half as high as the reference gives 1 at
/// match 0.5.
class CanvasScaler final : public Behaviour {
public:
    ScaleMode UiScaleMode() const { return uiScaleMode; }
    void SetUiScaleMode(ScaleMode value);
    /// The factor of constant pixel size (default 1); 1/1000 or more and finite, else refused.
    float ScaleFactor() const { return scaleFactor; }
    void SetScaleFactor(float value);
    /// The design size of scale with screen size (default 800 x 600); each side at least 1.
    glm::vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(glm::vec2 value);
    /// 0 fits the width, 1 the height (default 0); clamped to [0, 1].
    float MatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value);

    /// The factor these settings give for a screen of the given size in pixels.
    float ComputeScaleFactor(glm::vec2 screenSize) const;
    /// Sets the factor of the root canvas on its object from the current screen now (the canvas
    /// system calls it when the screen changes). No-op while disabled.
    void Apply();

    /// Designer fields: uiScaleMode, scaleFactor, referenceResolution, matchWidthOrHeight.
    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, uiScaleMode);
        QORV_FIELD(v, scaleFactor);
        QORV_FIELD(v, referenceResolution);
        QORV_FIELD(v, matchWidthOrHeight);
    }

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void Changed();

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    glm::vec2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;
};

} // namespace Engine::UI
