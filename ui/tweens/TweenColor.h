#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "ui/tweens/TweenBase.h"

namespace Qorv::UI {

/// A colour record for an image. The tween service drives no colours: playing it only reports use.
///
/// Designer fields after TweenBase's: "startValue" (white), "endValue" (white), "image".
class TweenColor : public TweenBase {
public:
    Engine::UI::Color startValue{1.0f};
    Engine::UI::Color endValue{1.0f};
    Engine::Ref<Engine::UI::Image> image;

    void DeclareFields(Engine::FieldVisitor& v) {
        TweenBase::DeclareFields(v);
        QORV_FIELD(v, startValue);
        QORV_FIELD(v, endValue);
        QORV_FIELD(v, image);
    }
};

} // namespace Qorv::UI
