#pragma once

#include "engine/Fields.h"
#include "engine/ui/LayoutElementBase.h"

namespace Engine::UI {

/// How a content size fitter sizes its object along an axis.
QORV_ENUM(FitMode, int, Unconstrained = 0, MinSize = 1, PreferredSize = 2)

/// Sizes its own object to what its layout elements ask for (a text to its words, a group to its
/// children), per axis, keeping the anchors.
class ContentSizeFitter final : public LayoutElementBase {
public:
    FitMode HorizontalFit() const { return horizontalFit; }
    void SetHorizontalFit(FitMode value);
    FitMode VerticalFit() const { return verticalFit; }
    void SetVerticalFit(FitMode value);

    /// Sets the own size along an axis (the layout calls it, horizontal first).
    void SetLayoutAxis(int axis);

    /// Designer fields: horizontalFit, verticalFit.
    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, horizontalFit);
        QORV_FIELD(v, verticalFit);
    }

protected:
    void Register(RectTransform& rect, bool add) override;

private:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

} // namespace Engine::UI
