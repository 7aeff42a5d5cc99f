#pragma once

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

#include <array>
#include <string>

namespace Engine::UI {

/// How a quad's picture is spread over it (see Image).
QORV_ENUM(ImageType, int, Simple = 0, Sliced = 1, Filled = 2)
/// How a filled image fills: along an axis, or as a sweep about a corner, an edge or the centre.
QORV_ENUM(FillMethod, int, Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4)
/// Bold and italic.
QORV_ENUM(FontStyle, int, Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3)

/// One thing to paint, in screen pixels (origin bottom-left, y up). Painted in list order, later
/// items over earlier ones. Colours hold the alpha of the canvas groups above already.
struct DrawItem {
    enum class Kind { Quad, Text };
    Kind kind = Kind::Quad;
    /// The object that drew it (empty once that object is gone).
    Ref<SceneObject> source;
    /// Screen corners: bottom-left, top-left, top-right, bottom-right (they differ from rect only
    /// for a rotated object).
    std::array<glm::vec2, 4> corners{};
    /// The axis-aligned screen rectangle: a quad's area, or a text run's box.
    Rect rect;
    /// The rectangle of the drawing object's own space it was placed from (GraphicDrawContext::
    /// Place), so that when only the object moves its items are placed again where they stood.
    Rect local;
    /// Tint (quads) or text colour, alpha included.
    Color color{1.0f};
    /// Paint only inside clip (a rect mask or scroll viewport above the object).
    bool clipped = false;
    Rect clip;
    /// Sorting order of the canvas batch the item belongs to.
    int sortingOrder = 0;
    /// Canvas units to screen pixels where it was drawn (a sliced border is in canvas units).
    float scale = 1.0f;

    // ---- quads ----
    /// Picture path; empty for a plain colour quad.
    std::string sprite;
    /// Part of the picture shown, in [0, 1] (a horizontal or vertical fill already cut both rect
    /// and uv to the filled part).
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    ImageType imageType = ImageType::Simple;
    /// Sliced images: the picture's border (left, bottom, right, top) in its pixels, and the size
    /// of the picture, so the painter keeps the corners unstretched.
    glm::vec4 border{0.0f};
    glm::vec2 spriteSize{0.0f};
    /// Radial fills, for the painter to cut the sweep: method, origin, amount in [0, 1], direction.
    /// A quad that needs no cut has fillAmount 1.
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;

    // ---- text runs (one line's part in one style) ----
    std::string text;
    /// Font path under the asset root.
    std::string font;
    /// Pixels on the screen (the canvas scale factor applied).
    float fontSize = 0.0f;
    FontStyle fontStyle = FontStyle::Normal;
    /// Distance from the run's top to its baseline, in pixels.
    float baseline = 0.0f;
};

} // namespace Engine::UI
