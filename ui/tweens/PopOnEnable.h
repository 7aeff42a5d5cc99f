#pragma once

#include "ui/tweens/PopOnShow.h"

namespace Qorv::UI {

/// The pulse the editions' flow buttons carry: enabled, its object's scale grows from its start
/// scale to start x (1 + scaleFactor) over duration (with its tween mode and cycles); disabled,
/// its tweens stop and the start scale is back. The same pop as PopOnShow, under the name those
/// screens give it; callers that look for a PopOnShow find it too.
///
/// Designer fields: those of PopOnShow ("scaleFactor" 0.35, "duration" 0.15, "cycles" 1, "tweenMode").
class PopOnEnable : public PopOnShow {};

} // namespace Qorv::UI
