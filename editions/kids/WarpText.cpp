/*
 * Lifts and turns the character quads of a text component so that its lines follow a curve.
 * OnStarted, OnEnabled and UpdateLabel lead to the Bend coroutine, which checks for changes and
 * calls Warp. Warp splits the text into lines, passes the visible quads through BendCharacter and
 * hands them back to the component. The remembered scale, key value and text revision link the
 * two: Warp records them and Bend compares against them.
 */
#include "editions/kids/WarpText.h"

#include "engine/SceneObject.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Qorv {

namespace {

constexpr float RebuildPause = 0.025f;
constexpr float Step = 0.0001f;

// This value alone stands for the curve in Bend's change test, so an edit to another key or to a
// tangent shows after UpdateLabel or another trigger. A curve with fewer than two keys counts as
// 0.
float SecondKey(const Engine::Audio::AnimationCurve& curve) {
    return curve.keys.size() > 1 ? curve.keys[1].value : 0.0f;
}

} // namespace

float WarpText::Evaluate(const Engine::Audio::AnimationCurve& curve, float t) {
    const auto& keys = curve.keys;
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const auto& a = keys[i];
        const auto& b = keys[i + 1];
        if (t > b.time) continue;
        const float span = b.time - a.time;
        if (span <= 0.0f) return b.value;
        const float s = (t - a.time) / span;
        const float s2 = s * s;
        const float s3 = s2 * s;
        return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
               (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
    }
    return keys.back().value;
}

std::string WarpText::OneWordPerLine(std::string text) {
    for (char& c : text)
        if (c == ' ') c = '\n';
    return text;
}

std::array<glm::vec2, 4> WarpText::BendCharacter(const std::array<glm::vec2, 4>& corners, float baseline,
                                                 const Engine::Audio::AnimationCurve& curve, float curveScale) {
    // The pivot is the character's horizontal middle on its baseline. At x = -425, t is 425 / 1700
    // = 0.25, where the default curve lifts by 2 at scale 1.
    const glm::vec3 o((corners[0].x + corners[2].x) * 0.5f, baseline, 0.0f);
    const float t = (o.x - MinX) / (MaxX - MinX);
    const float y0 = Evaluate(curve, t) * curveScale;
    const float x1 = (MaxX - MinX) * (t + Step) + MinX;
    const float y1 = Evaluate(curve, t + Step) * curveScale;
    const glm::vec3 d = glm::vec3(x1, y1, 0.0f) - glm::vec3(o.x, y0, 0.0f);
    const glm::vec3 dn = glm::length(d) > 0.0f ? glm::normalize(d) : glm::vec3(1.0f, 0.0f, 0.0f);
    float angle = std::acos(std::clamp(glm::dot(glm::vec3(1.0f, 0.0f, 0.0f), dn), -1.0f, 1.0f)) * 57.29578f;
    // acos yields an unsigned angle, so the sign of the cross product tells a falling slope from a
    // rising one. A level slope becomes 360 degrees, the same as no turn.
    if (glm::cross(glm::vec3(1.0f, 0.0f, 0.0f), d).z <= 0.0f) angle = 360.0f - angle;
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, y0, 0.0f));
    m = glm::rotate(m, glm::radians(angle), glm::vec3(0.0f, 0.0f, 1.0f));
    std::array<glm::vec2, 4> out{};
    for (size_t i = 0; i < 4; ++i) {
        // Corners are taken relative to the pivot, turned, then lifted, and finally moved back;
        // turning about the text origin would swing the character away from its place.
        const glm::vec4 moved = m * glm::vec4(corners[i].x - o.x, corners[i].y - o.y, 0.0f, 1.0f);
        out[i] = glm::vec2(moved.x + o.x, moved.y + o.y);
    }
    return out;
}

void WarpText::OnCreated() {
    if (Owner()) m_TextComponent.Reset(Owner()->GetComponent<Engine::UI::Text>());
}

void WarpText::OnStarted() {
    started = true;
    UpdateLabel();
}

void WarpText::OnEnabled() {
    // Deactivation stops the routine; it bends again whenever the object is back.
    if (started) UpdateLabel();
}

void WarpText::UpdateLabel() {
    warpRoutine.Stop();
    // The request outlives an inactive object: no coroutine starts then, but the flag still forces
    // a bend once one runs.
    needUpdate = true;
    if (Owner() && Owner()->ActiveInHierarchy()) warpRoutine = StartRoutine(Bend(Engine::Ref<WarpText>(this)));
}

void WarpText::Warp() {
    Engine::UI::Text* text = m_TextComponent.Get();
    if (!text) return;
    needUpdate = false;
    rememberedScale = CurveScale;
    rememberedSecondKey = SecondKey(VertexCurve);
    const std::string lines = OneWordPerLine(text->GetText());
    if (lines != text->GetText()) text->SetText(lines);
    std::vector<Engine::UI::CharacterQuad> quads = text->CharacterQuads();
    for (auto& quad : quads)
        if (quad.visible) quad.corners = BendCharacter(quad.corners, quad.baseline, VertexCurve, CurveScale);
    if (!quads.empty()) text->SetCharacterQuads(std::move(quads));
    // Read after the writes above, so that Warp's own changes to the text do not look like new
    // ones to Bend.
    bentRevision = text->Revision();
}

Engine::Routine WarpText::Bend(Engine::Ref<WarpText> self) {
    for (;;) {
        WarpText* warp = self.Get();
        if (!warp) co_return;
        if (warp->updateEveryFrame) warp->needUpdate = true;
        Engine::UI::Text* text = warp->m_TextComponent.Get();
        const bool changed = text && (warp->needUpdate || text->Revision() != warp->bentRevision ||
                                      warp->CurveScale != warp->rememberedScale ||
                                      SecondKey(warp->VertexCurve) != warp->rememberedSecondKey);
        // A missing text makes changed false, so GetText is not reached through null. For an empty
        // text needUpdate stays set, and the first words to arrive are bent.
        if (!changed || text->GetText().empty()) {
            co_await Engine::NextFrame{};
            continue;
        }
        warp->Warp();
        co_await Engine::WaitSeconds{RebuildPause};
    }
}

} // namespace Qorv
