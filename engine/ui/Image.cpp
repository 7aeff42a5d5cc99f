/*
 * Turns an image's settings into at most one quad draw item, and answers pointer hits and
 * preferred sizes from the same sprite data. Setters that affect the drawing skip an unchanged
 * value, then mark the vertices dirty, and the layout too where the preferred size can change.
 * DrawnRect serves both drawing and hit testing, so the two agree on where the picture lies.
 */
#include "engine/ui/Image.h"

#include "engine/ui/DrawItem.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {

// NaN and both infinities become 0. A NaN let through would never equal the stored value, so
// SetFillAmount would mark the vertices dirty on every call.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

// Origins each fill method knows.
int OriginCount(FillMethod method) {
    return (method == FillMethod::Horizontal || method == FillMethod::Vertical) ? 2 : 4;
}

} // namespace

void Image::SetSprite(Sprite value) {
    if (value == sprite) return;
    sprite = std::move(value);
    SetVerticesDirty();
    SetLayoutDirty();
}

// Replaces the whole sprite, so the size, border and alpha source of the previous picture do not
// carry over to the new path.
void Image::SetSpritePath(std::string path) {
    Sprite s;
    s.path = std::move(path);
    SetSprite(std::move(s));
}

void Image::SetType(ImageType value) {
    if (value == type) return;
    type = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Image::SetFillMethod(FillMethod value) {
    if (value == fillMethod) return;
    fillMethod = value;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int value) {
    if (value == fillOrigin) return;
    fillOrigin = value;
    SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
    value = Clamp01(value);
    if (value == fillAmount) return;
    fillAmount = value;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    if (value == fillClockwise) return;
    fillClockwise = value;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (value == preserveAspect) return;
    preserveAspect = value;
    SetVerticesDirty();
}

void Image::SetAlphaHitTestMinimumThreshold(float value) { alphaHitTestMinimumThreshold = Clamp01(value); }

void Image::SetNativeSize() {
    if (sprite.size.x <= 0.0f || sprite.size.y <= 0.0f) return;
    if (RectTransform* rt = GetRectTransform()) {
        // With both anchors on one point the size delta is the size itself; a 64 by 32 picture
        // then gives a 64 by 32 rectangle.
        rt->SetAnchorMax(rt->AnchorMin());
        rt->SetSizeDelta(sprite.size);
    }
}

float Image::PreferredWidth() const {
    if (sprite.Empty()) return 0.0f;
    // A sliced picture asks only for its two side borders, since the middle stretches: borders of
    // 8 and 8 give 16 whatever the picture's width.
    return type == ImageType::Sliced ? sprite.border.x + sprite.border.z : sprite.size.x;
}

float Image::PreferredHeight() const {
    if (sprite.Empty()) return 0.0f;
    return type == ImageType::Sliced ? sprite.border.y + sprite.border.w : sprite.size.y;
}

Rect Image::DrawnRect(const Rect& rect) const {
    if (!preserveAspect || type == ImageType::Sliced || sprite.size.x <= 0.0f || sprite.size.y <= 0.0f ||
        rect.width <= 0.0f || rect.height <= 0.0f)
        return rect;
    // Fit the picture inside, keeping its proportions; the spare room is shared about the pivot.
    Rect r = rect;
    // The pivot is the origin of the object's space, so the rectangle's own offset gives it back
    // as a fraction: x = -50 with width 200 means 0.25.
    const glm::vec2 pivot(-rect.x / rect.width, -rect.y / rect.height);
    const float spriteRatio = sprite.size.x / sprite.size.y;
    // A 200 by 100 picture (ratio 2) in a 100 by 100 rectangle with a centred pivot keeps the
    // width and gets height 50, its y moving from -50 to -25.
    if (spriteRatio > rect.width / rect.height) {
        const float h = rect.width / spriteRatio;
        r.y += (rect.height - h) * pivot.y;
        r.height = h;
    } else {
        const float w = rect.height * spriteRatio;
        r.x += (rect.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

bool Image::IsRaycastHit(glm::vec2 screenPoint) const {
    if (alphaHitTestMinimumThreshold <= 0.0f || !sprite.alpha) return true;
    RectTransform* rt = GetRectTransform();
    glm::vec2 local;
    // A point that cannot be mapped into the object's space counts as a hit; the alpha test only
    // ever takes hits away.
    if (!rt || !RectTransform::ScreenToLocal(rt->ScreenMatrix(), screenPoint, local)) return true;
    const Rect drawn = DrawnRect(rt->GetRect());
    // Room left free by preserve aspect is a miss, and an empty rectangle is refused before the
    // divisions below.
    if (!drawn.Contains(local) || drawn.width <= 0.0f || drawn.height <= 0.0f) return false;
    const glm::vec2 uv((local.x - drawn.x) / drawn.width, (local.y - drawn.y) / drawn.height);
    return sprite.alpha->AlphaAt(uv) >= alphaHitTestMinimumThreshold;
}

void Image::PopulateDrawList(const GraphicDrawContext& context, DrawList& out) {
    Rect r = DrawnRect(context.rect);
    Rect uv(0.0f, 0.0f, 1.0f, 1.0f);
    const bool filled = type == ImageType::Filled;
    if (filled && fillAmount <= 0.0f) return;
    // The stored origin stays as set and is only replaced for drawing: origin 3, valid for a
    // radial fill, draws as 0 with a horizontal one.
    const int origin = (fillOrigin >= 0 && fillOrigin < OriginCount(fillMethod)) ? fillOrigin : 0;
    float amount = filled ? fillAmount : 1.0f;
    if (filled && (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical)) {
        // Cut the quad and the picture to the filled part.
        const bool horizontal = fillMethod == FillMethod::Horizontal;
        // References into r and uv let the same arithmetic cut either axis.
        float& start = horizontal ? r.x : r.y;
        float& length = horizontal ? r.width : r.height;
        float& uvStart = horizontal ? uv.x : uv.y;
        float& uvLength = horizontal ? uv.width : uv.height;
        const float cut = length * amount;
        // From the far end, the start moves as well: width 200 at amount 0.25 gives a cut of 50, a
        // start shifted by 150 and a picture range from 0.75 to 1.
        if (origin == 1) {
            start += length - cut;
            uvStart = 1.0f - amount;
        }
        length = cut;
        uvLength = amount;
        // The quad is already cut, so the item reports a full amount; otherwise the fill would be
        // applied twice. Radial fills keep their amount and the whole quad.
        amount = 1.0f;
    }
    DrawItem item = context.Place(DrawItem::Kind::Quad, r);
    const Color tint = GetColor();
    item.color = Color(tint.r, tint.g, tint.b, tint.a * context.groupAlpha);
    item.sprite = sprite.path;
    item.uv = uv;
    item.imageType = type;
    item.border = sprite.border;
    item.spriteSize = sprite.size;
    item.fillMethod = fillMethod;
    item.fillOrigin = origin;
    item.fillAmount = amount;
    item.fillClockwise = fillClockwise;
    out.items.push_back(std::move(item));
}

} // namespace Engine::UI
