#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/UIBase.h"

#include <glm/glm.hpp>

namespace Qorv::UI {

/// Fits a canvas to the device's safe area once, when it starts: the element's height gives up
/// 1.5 times the safe area's bottom edge, and a constant-pixel-size scaler gets the scale factor of
/// the area left (portrait: by height, else by width, against referenceResolution). Later changes of
/// the safe area or the orientation are not followed.
///
/// Designer fields after UIBase's: "canvasScaler" (may be empty), "portrait" (true),
/// "referenceResolution" (1080 x 1920).
class CanvasScaleHelper : public UIBase {
public:
    /// The canvas's scaler; without one only the height changes.
    Engine::Ref<Engine::UI::CanvasScaler> canvasScaler;
    bool portrait = true;
    /// The design size: width, height.
    glm::vec2 referenceResolution{1080.0f, 1920.0f};

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, canvasScaler);
        QORV_FIELD(v, portrait);
        QORV_FIELD(v, referenceResolution);
    }

    /// The fitting step (see the class). In portrait the factor is (screen height - |new size delta
    /// height x the scaler's factor|) / reference height; in landscape (screen width - the pixel x of
    /// the rectangle's minimum anchor on the screen) / reference width. Other scale modes are left
    /// alone.
    void ApplySafeArea();

protected:
    void OnStarted() override;
};

} // namespace Qorv::UI
