#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

#include <vector>

namespace Qorv::UI {

/// Paints a group of pictures and texts with one colour every late frame, and fades that colour.
/// A set collect flag gathers the images or texts of its object and of its active children into
/// the matching list at the next late frame and is cleared. The engine has no sprite renderers
/// outside the canvas, so collectChildSprites gathers nothing.
///
/// Designer fields: "color" (white), "collectChildSprites", "collectChildImages",
/// "collectChildTextMeshes" (false), "images", "textMeshes".
class ColorGroup : public Engine::Behaviour {
public:
    Engine::UI::Color color{1.0f};
    bool collectChildSprites = false;
    bool collectChildImages = false;
    bool collectChildTextMeshes = false;
    std::vector<Engine::Ref<Engine::UI::Image>> images;
    std::vector<Engine::Ref<Engine::UI::Text>> textMeshes;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, color);
        QORV_FIELD(v, collectChildSprites);
        QORV_FIELD(v, collectChildImages);
        QORV_FIELD(v, collectChildTextMeshes);
        QORV_FIELD(v, images);
        QORV_FIELD(v, textMeshes);
    }

    /// Fades color from its current value to target over time seconds.
    void TweenAlpha(Engine::UI::Color target, float time);
    /// Fades color from start to target over time seconds: each frame adds frame time / time to the
    /// progress and sets the linear mix; the frame after it reached 1 sets target and ends. A time
    /// of 0 or less (or not a number) sets target at once. A new fade does not stop a running one.
    void TweenAlpha(Engine::UI::Color start, Engine::UI::Color target, float time);

protected:
    void OnLateFrame() override;

private:
    static Engine::Routine Fade(Engine::Ref<ColorGroup> self, Engine::UI::Color start, Engine::UI::Color target,
                                float time);
};

} // namespace Qorv::UI
