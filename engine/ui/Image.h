#pragma once

#include "engine/ui/DrawItem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Sprite.h"

namespace Engine::UI {

/// A picture, or a plain colour when it has none. Simple stretches the picture over the rectangle
/// (keeping its proportions, centred, with preserve aspect); sliced keeps the border unstretched;
/// filled shows only part of it: along an axis (horizontal: origin 0 left, 1 right; vertical: 0
/// bottom, 1 top) or as a sweep (radial 90 about a corner: 0 bottom-left, 1 top-left, 2 top-right,
/// 3 bottom-right; radial 180 about an edge middle: 0 bottom, 1 left, 2 top, 3 right; radial 360
/// about the centre starting at 0 bottom, 1 right, 2 top, 3 left), clockwise or not, by the fill
/// amount in [0, 1]. With an alpha threshold above 0 the pointer hits only where the picture's alpha
/// reaches it (a picture without an alpha source counts as opaque). Its preferred size is the
/// picture's size.
class Image : public Graphic, public ILayoutElement {
public:
    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value);
    /// Names a picture by path (size and border unknown).
    void SetSpritePath(std::string path);
    ImageType Type() const { return type; }
    void SetType(ImageType value);
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value);
    /// Where the fill starts (see the class); out-of-range values count as 0.
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int value);
    /// Part shown, clamped to [0, 1] (default 1).
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);
    /// Sweeps turn clockwise (default true).
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value);
    /// Simple and filled images keep the picture's proportions (default false).
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value);
    /// Alpha the picture needs at a point for the pointer to hit it there; 0 (default) hits the whole
    /// rectangle. Clamped to [0, 1].
    float AlphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold; }
    void SetAlphaHitTestMinimumThreshold(float value);
    /// Sizes the rectangle to the picture's size (no-op when it is unknown).
    void SetNativeSize();

    bool IsRaycastHit(glm::vec2 screenPoint) const override;
    void PopulateDrawList(const GraphicDrawContext& context, DrawList& out) override;
    bool DrawsPlacedRectsOnly() const override { return true; }

    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1.0f; }
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1.0f; }
    bool HeightDependsOnWidth() const override { return false; }

    /// Designer fields: color, raycastTarget, maskable, sprite, imageType ("type" names the component
    /// in a file), fillMethod, fillOrigin,
    /// fillAmount, fillClockwise, preserveAspect, alphaHitTestMinimumThreshold.
    void DeclareFields(FieldVisitor& v) {
        DeclareGraphicFields(v);
        QORV_FIELD(v, sprite);
        v.Field("imageType", type);
        QORV_FIELD(v, fillMethod);
        QORV_FIELD(v, fillOrigin);
        QORV_FIELD(v, fillAmount);
        QORV_FIELD(v, fillClockwise);
        QORV_FIELD(v, preserveAspect);
        QORV_FIELD(v, alphaHitTestMinimumThreshold);
    }

private:
    // The rectangle the picture covers, in the object's space (preserve aspect applied).
    Rect DrawnRect(const Rect& rect) const;

    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float alphaHitTestMinimumThreshold = 0.0f;
};

} // namespace Engine::UI
