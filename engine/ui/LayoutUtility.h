#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

/// The sizes of an object for layout, from every layout element on it.
namespace LayoutUtility {
/// Minimum size along an axis (0 when none is set).
float GetMinSize(const RectTransform& rect, int axis);
/// Preferred size along an axis (at least the minimum).
float GetPreferredSize(const RectTransform& rect, int axis);
/// Flexible size along an axis (0 when none is set).
float GetFlexibleSize(const RectTransform& rect, int axis);
/// True when a layout element of the object asks layout groups to leave it alone.
bool IgnoresLayout(const RectTransform& rect);
/// All of these along an axis at once.
struct Sizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
    bool ignore = false;
};
Sizes GetSizes(const RectTransform& rect, int axis);
} // namespace LayoutUtility

} // namespace Engine::UI
