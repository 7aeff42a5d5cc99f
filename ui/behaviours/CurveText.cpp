/*
 * Lays a text's character quads along an arc and renews them when the text or the settings change.
 * Starting or enabling launches the Watch routine, which compares the text's revision, radius and
 * sector with those of its last bend and calls UpdateCurveMesh when one differs. That method
 * fetches the quads, runs them through Bend, which keeps no state, and hands the result back to
 * the text.
 */
#include "ui/behaviours/CurveText.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Qorv::UI {

namespace {

// Seconds between two bends while the text keeps changing.
constexpr double kRebuildPause = 0.025;

} // namespace

std::vector<Engine::UI::CharacterQuad> CurveText::Bend(std::vector<Engine::UI::CharacterQuad> quads, float sector,
                                                       float radius) {
    if (quads.empty() || !std::isfinite(sector) || !std::isfinite(radius) || radius <= 0.0f) return quads;
    sector = std::clamp(sector, -360.0f, 360.0f);
    if (sector == 0.0f) return quads;
    float minX = quads.front().corners[0].x, maxX = minX;
    for (const auto& q : quads)
        for (const glm::vec2& c : q.corners) {
            minX = std::min(minX, c.x);
            maxX = std::max(maxX, c.x);
        }
    const float width = maxX - minX;
    // Without any width there is no line to spread over the arc, and phi would divide by 0.
    if (!(width > 0.0f)) return quads;
    const float pivotX = (minX + maxX) * 0.5f;
    const float side = sector > 0.0f ? 1.0f : -1.0f;
    const float arc = glm::radians(std::abs(sector));
    for (auto& q : quads) {
        // The baseline serves as the middle's y, so a character turns about the line it stands on.
        const glm::vec2 mid((q.corners[0].x + q.corners[2].x) * 0.5f, q.baseline);
        // Where on the arc the character's middle goes, and the turn that follows the arc there.
        const float phi = arc * (mid.x - pivotX) / width;
        // With sector 180 and radius 100, a character three quarters along the width gets a phi of
        // 45 degrees: it lands 70.7 right of the pivot and 29.3 below its baseline, turned by -45
        // degrees. Sector -180 puts it 29.3 above, turned by 45.
        const glm::vec2 onArc(pivotX + radius * std::sin(phi), q.baseline + side * (radius * std::cos(phi) - radius));
        const float turn = -side * phi;
        const float c = std::cos(turn), s = std::sin(turn);
        for (glm::vec2& corner : q.corners) {
            const glm::vec2 local = corner - mid;
            corner = onArc + glm::vec2(local.x * c - local.y * s, local.x * s + local.y * c);
        }
    }
    return quads;
}

void CurveText::OnCreated() {
    if (Engine::SceneObject* object = Owner()) textComponent.Reset(object->GetComponent<Engine::UI::Text>());
}

void CurveText::OnStarted() {
    // An enable that comes before this does nothing, so the first watch begins here.
    started = true;
    StartWatching();
}

void CurveText::OnEnabled() {
    // Deactivation stops the routine; it runs again whenever the object is back.
    if (started) StartWatching();
}

void CurveText::StartWatching() {
    routine.Stop();
    // Makes the new routine bend on its first pass, even if nothing changed since the last bend.
    bent = false;
    routine = StartRoutine(Watch(Engine::Ref<CurveText>(this)));
}

void CurveText::UpdateCurveMesh() {
    Engine::UI::Text* text = textComponent.Get();
    if (!text) return;
    if (!(radius > 0.0f) || !std::isfinite(radius)) {
        if (!radiusWarned)
            Engine::Log::Warning("[CurveText] " + Name() + ": the radius must be above 0; the text stays straight",
                                 this);
        radiusWarned = true;
        text->ClearCharacterQuads();
        return;
    }
    radiusWarned = false;
    std::vector<Engine::UI::CharacterQuad> quads = text->CharacterQuads();
    if (quads.empty()) {
        text->ClearCharacterQuads();
        return;
    }
    text->SetCharacterQuads(Bend(std::move(quads), sector, radius));
}

Engine::Routine CurveText::Watch(Engine::Ref<CurveText> self) {
    for (;;) {
        CurveText* curve = self.Get();
        if (!curve) co_return;
        Engine::UI::Text* text = curve->textComponent.Get();
        const bool changed = text && (!curve->bent || text->Revision() != curve->bentRevision ||
                                      curve->radius != curve->oldRadius || curve->sector != curve->oldSector);
        if (!changed) {
            co_await Engine::NextFrame{};
            continue;
        }
        curve->oldRadius = curve->radius;
        curve->oldSector = curve->sector;
        curve->UpdateCurveMesh();
        // Read after the bend, so a revision change caused by setting the quads does not trigger
        // another one.
        curve->bentRevision = text->Revision();
        curve->bent = true;
        co_await Engine::WaitSeconds{kRebuildPause};
    }
}

} // namespace Qorv::UI
