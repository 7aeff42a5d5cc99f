#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <vector>

/// One transparency for a group of pictures and texts (the hint hand, overlays): every late frame
/// each member's alpha is set to value, its colour kept; the collect flags gather the members under
/// the object (active ones, the object included) at the next late frame. The canvas has no sprite
/// renderers: pictures are images.
///
/// Designer fields: "value" (1), "collectChildImages", "collectChildTextMeshes" (false), "images",
/// "textMeshes".
class AlphaGroup : public Engine::Behaviour {
public:
    float value = 1.0f;
    bool collectChildImages = false;
    bool collectChildTextMeshes = false;
    std::vector<Engine::Ref<Engine::UI::Image>> images;
    std::vector<Engine::Ref<Engine::UI::Text>> textMeshes;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, value);
        QORV_FIELD(v, collectChildImages);
        QORV_FIELD(v, collectChildTextMeshes);
        QORV_FIELD(v, images);
        QORV_FIELD(v, textMeshes);
    }

    /// From the current value to target over time seconds.
    void TweenAlpha(float target, float time);
    /// From start to target over time seconds. A new fade does not stop one that runs.
    void TweenAlpha(float start, float target, float time);

protected:
    void OnLateFrame() override;

private:
    static Engine::Routine Fade(Engine::Ref<AlphaGroup> self, float start, float target, float time);
};
