#pragma once

#include "engine/EnumNames.h"

namespace Qorv::UI {

/// What a tween drives. Scale (local scale), Rotation (world rotation angles), Position (local
/// position), EulerAngles (local rotation angles) and GlobalPosition (world position) act on a
/// transform with 3-vectors; RectSize (width and height) and AnchoredPosition on a UI rectangle with
/// 2-vectors.
QORV_ENUM(TweenParameter, int, Scale = 0, Rotation = 1, Position = 2, EulerAngles = 3, RectSize = 4,
          GlobalPosition = 5, AnchoredPosition = 6)

/// True for the kinds that drive a UI rectangle (RectSize, AnchoredPosition).
inline bool IsRectParameter(TweenParameter parameter) {
    return parameter == TweenParameter::RectSize || parameter == TweenParameter::AnchoredPosition;
}

} // namespace Qorv::UI
