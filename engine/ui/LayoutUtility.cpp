/*
 * Reduces what the layout elements of one object ask for along an axis to one minimum, preferred
 * and flexible size. The three single-size getters each run the whole walk of GetSizes and keep
 * one number, so a caller that needs several should call GetSizes once.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/ui/ILayoutElement.h"

#include <algorithm>
#include <limits>

namespace Engine::UI {

namespace LayoutUtility {

float GetMinSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).min; }

float GetPreferredSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).preferred; }

float GetFlexibleSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).flexible; }

bool IgnoresLayout(const RectTransform& rect) {
    for (const ILayoutElement* e : rect.LayoutElements())
        if (e->IgnoresLayout()) return true;
    return false;
}

Sizes GetSizes(const RectTransform& rect, int axis) {
    // One walk over the elements: a value counts when set (0 or more); the highest priority wins,
    // the largest among equals.
    Sizes out;
    float values[3] = {0.0f, 0.0f, 0.0f};
    int priority[3] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
    for (const ILayoutElement* e : rect.LayoutElements()) {
        const int pr = e->LayoutPriority();
        const float v[3] = {axis == 0 ? e->MinWidth() : e->MinHeight(),
                            axis == 0 ? e->PreferredWidth() : e->PreferredHeight(),
                            axis == 0 ? e->FlexibleWidth() : e->FlexibleHeight()};
        for (int k = 0; k < 3; ++k) {
            // Negated so that NaN is skipped along with negative, unset values.
            if (!(v[k] >= 0.0f)) continue;
            // Each size keeps its own priority: a preferred width of 50 at priority 1 replaces one
            // of 80 at priority 0, yet leaves the priority 0 minimum in place.
            if (pr > priority[k]) {
                values[k] = v[k];
                priority[k] = pr;
            } else if (pr == priority[k] && v[k] > values[k]) {
                values[k] = v[k];
            }
        }
        out.ignore = out.ignore || e->IgnoresLayout();
    }
    out.min = values[0];
    // A minimum of 60 with a preferred size of 40 gives 60.
    out.preferred = std::max(values[0], values[1]);
    out.flexible = values[2];
    return out;
}

} // namespace LayoutUtility

} // namespace Engine::UI
