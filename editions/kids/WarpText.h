#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/audio/AnimationCurve.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Qorv {

/// Bends the text of its object along a curve, one word per line (the location names of the map).
/// The curve gives the height of the line along its width, between the fixed horizontal bounds
/// -850 and 850 of the text's space, scaled by CurveScale; every character is lifted to the curve
/// and turned along its slope. The text is bent again, at most every 0.025 s, when it changed, when
/// CurveScale or the curve's second key changed, or when asked (UpdateLabel, updateEveryFrame).
///
/// Designer fields: "VertexCurve" (keys (0, 0), (0.25, 2), (0.5, 0), (0.75, 2), (1, 0), flat),
/// "AngleMultiplier" (1, not read), "SpeedMultiplier" (1, not read), "CurveScale" (1),
/// "updateEveryFrame" (false).
class WarpText : public Engine::Behaviour {
public:
    static constexpr float MinX = -850.0f;
    static constexpr float MaxX = 850.0f;

    Engine::Audio::AnimationCurve VertexCurve{{0.0f, 0.0f, 0.0f, 0.0f},
                                              {0.25f, 2.0f, 0.0f, 0.0f},
                                              {0.5f, 0.0f, 0.0f, 0.0f},
                                              {0.75f, 2.0f, 0.0f, 0.0f},
                                              {1.0f, 0.0f, 0.0f, 0.0f}};
    float AngleMultiplier = 1.0f;
    float SpeedMultiplier = 1.0f;
    float CurveScale = 1.0f;
    bool needUpdate = false;
    bool updateEveryFrame = false;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, VertexCurve);
        QORV_FIELD(v, AngleMultiplier);
        QORV_FIELD(v, SpeedMultiplier);
        QORV_FIELD(v, CurveScale);
        QORV_FIELD(v, updateEveryFrame);
    }

    /// Bends again from the start (the location icon calls it whenever its texts change).
    void UpdateLabel();
    /// Bends the text now: the one-word-per-line text, then its characters.
    void Warp();
    Engine::UI::Text* TextComponent() const { return m_TextComponent.Get(); }

    /// The curve's value at t: Hermite between keys with their tangents; the first and last values
    /// outside the keys.
    static float Evaluate(const Engine::Audio::AnimationCurve& curve, float t);
    /// The text with every blank a line break.
    static std::string OneWordPerLine(std::string text);
    /// One character moved onto the curve (see the class).
    static std::array<glm::vec2, 4> BendCharacter(const std::array<glm::vec2, 4>& corners, float baseline,
                                                  const Engine::Audio::AnimationCurve& curve, float curveScale);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;

private:
    static Engine::Routine Bend(Engine::Ref<WarpText> self);
    Engine::Ref<Engine::UI::Text> m_TextComponent;
    Engine::RoutineHandle warpRoutine;
    float rememberedScale = 1.0f;
    float rememberedSecondKey = 0.0f;
    uint64_t bentRevision = 0;
    bool started = false;
};

} // namespace Qorv
