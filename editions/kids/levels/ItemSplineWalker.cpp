/*
 * Moves an object along a spline while the pointer drags it. OnStarted empties the segments,
 * darkens the points, checks the data and places the walker; a press then turns dragging on. In
 * each late frame of a drag the pointer is mapped into the parent's frame and given to
 * StepTowards, which raises the progress, refreshes the fills and points and handles the end.
 * Steps are taken only while dataGood is set and finished is not.
 */
#include "editions/kids/levels/ItemSplineWalker.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "editions/kids/curves/BezierSpline.h"

#include <glm/gtc/quaternion.hpp>

namespace Qorv::UI {

namespace {

// The root of an object's tree (the walker looks for its key there).
Engine::SceneObject* TopOf(Engine::SceneObject* object) {
    while (object && object->Parent()) object = object->Parent();
    return object;
}

} // namespace

// At least one point is required because the end of the path lights activePoints.back(). Spare
// points are allowed: with three points and two intervals, the third lights only at the end.
bool ItemSplineWalker::CheckData() {
    const std::string who = "[ItemSplineWalker] " + Name() + ": ";
    if (!spline) {
        Engine::Log::Error(who + "no spline; the walker does not move", this);
        return false;
    }
    if (activePoints.empty() || activePoints.size() < pointsIntervals.size()) {
        Engine::Log::Error(who + std::to_string(activePoints.size()) + " points for " + std::to_string(pointsIntervals.size()) +
                               " point intervals (at least one point); the walker does not move",
                           this);
        return false;
    }
    if (segments.size() < segmentsIntervals.size()) {
        Engine::Log::Error(who + std::to_string(segments.size()) + " segments for " + std::to_string(segmentsIntervals.size()) +
                               " segment intervals; the walker does not move",
                           this);
        return false;
    }
    return true;
}

void ItemSplineWalker::OnStarted() {
    UIBase::OnStarted();
    // The key is still active during this first frame: found now, hidden at its end.
    if (Engine::SceneObject* top = TopOf(Owner())) key.Reset(top->GetComponentInChildren<ZIVIDA::LevelMazeKey>(true));
    if (!segments.empty()) curSegment = segments.front();
    for (const auto& segment : segments)
        if (segment) segment->SetFillAmount(0.0f);
    for (const auto& point : activePoints)
        if (point) point->SetActive(false);
    dataGood = CheckData();
    if (dataGood && Owner()) Owner()->SetLocalPosition(glm::vec3(LocalPathPoint(progress), 0.0f));
}

// GetPoint's result is taken as a world position, brought back into the spline's own frame,
// flattened to x and y and scaled. With the multiplier at 116, a spline-local (2, 0.5) becomes
// (232, 58).
glm::vec2 ItemSplineWalker::LocalPathPoint(float t) const {
    const ZIVIDA::BezierSpline* path = spline.Get();
    if (!path) return glm::vec2(0.0f);
    const glm::vec3 world = path->GetPoint(t);
    const glm::vec3 local = path->Owner() ? glm::vec3(glm::inverse(path->Owner()->LocalToWorld()) * glm::vec4(world, 1.0f)) : world;
    return glm::vec2(local) * localPositionMultiplier;
}

glm::vec3 ItemSplineWalker::PathPoint(float t) const {
    // The walker stands at the local path point in its parent's frame.
    const glm::vec3 local(LocalPathPoint(t), 0.0f);
    Engine::SceneObject* parent = Owner() ? Owner()->Parent() : nullptr;
    return parent ? glm::vec3(parent->LocalToWorld() * glm::vec4(local, 1.0f)) : local;
}

void ItemSplineWalker::OnStartDrag() {
    if (finished) return;
    drag = true;
    if (Engine::SceneObject* shown = cover.Get()) shown->SetActive(true);
    if (Engine::UI::RectTransform* own = RectTransform()) delta = Engine::UI::Input::Current().PointerPosition() - own->AnchoredPosition();
}

// Also called by StepTowards at the end of the path, so the cover goes even if the pointer is
// still held down.
void ItemSplineWalker::OnEndDrag() {
    drag = false;
    if (Engine::SceneObject* shown = cover.Get()) shown->SetActive(false);
}

void ItemSplineWalker::OnLateFrame() {
    if (!drag || !dataGood || finished || !Owner()) return;
    Engine::SceneObject* parent = Owner()->Parent();
    auto* frame = parent ? Engine::UI::RectTransform::Of(parent) : nullptr;
    glm::vec2 pointer(0.0f);
    // When the pointer cannot be mapped into the parent's rectangle, this frame is skipped but the
    // drag stays on.
    if (!frame || !frame->ScreenToLocal(Engine::UI::Input::Current().PointerPosition(), pointer)) return;
    StepTowards(pointer);
}

void ItemSplineWalker::StepTowards(glm::vec2 pointer) {
    if (!dataGood || finished || !Owner()) return;
    const glm::vec2 offset = pointer - glm::vec2(Owner()->LocalPosition());
    // A zero offset has no direction; normalizing it would put NaN into the progress.
    if (glm::length(offset) <= 0.0f) return;
    const glm::vec2 u = glm::normalize(offset);
    glm::vec2 along = LocalPathPoint(progress + 0.05f) - LocalPathPoint(progress);
    // At the very end the point ahead is the end itself: the path's way is taken from behind, so
    // the walker still reaches 1 instead of stalling a hair before it.
    if (glm::length(along) <= 1e-6f) along = LocalPathPoint(progress) - LocalPathPoint(progress - 0.05f);
    if (glm::length(along) <= 1e-6f) return;
    // The cosine of the angle between the pointer's direction and the path's. How far away the
    // pointer is makes no difference.
    const float d = glm::dot(u, glm::normalize(along));
    // The walker never moves back.
    if (d < 0.0f) return;
    // With the multiplier at 0.005, a pointer straight ahead adds 0.005 and one 60 degrees off
    // adds 0.0025, so the whole path takes at least about 200 steps.
    progress += d * progressMultiplier;
    ApplyProgress();
    const glm::vec2 at = LocalPathPoint(progress);
    Owner()->SetLocalPosition(glm::vec3(at, 0.0f));
    if (lookForward) {
        const glm::vec2 ahead = LocalPathPoint(progress + 0.05f) - at;
        if (glm::length(ahead) > 0.0f)
            Owner()->SetLocalRotation(glm::angleAxis(std::atan2(ahead.y, ahead.x), glm::vec3(0.0f, 0.0f, 1.0f)));
    }
    if (progress < 1.0f) return;
    finished = true;
    // Lit directly, since the last point may have no interval of its own or one that the progress
    // has not passed.
    if (Engine::SceneObject* last = activePoints.back().Get()) last->SetActive(true);
    if (auto* image = Owner()->GetComponent<Engine::UI::Image>()) image->SetRaycastTarget(false);
    OnEndDrag();
    if (ZIVIDA::LevelMazeKey* shown = key.Get()) shown->Activate();
}

// Works from the current progress alone, so it can be called again at will. Each loop stops at the
// shorter of its two lists.
void ItemSplineWalker::ApplyProgress() {
    for (size_t i = 0; i < segmentsIntervals.size() && i < segments.size(); ++i) {
        Engine::UI::Image* segment = segments[i].Get();
        if (!segment) continue;
        const glm::vec2 span = segmentsIntervals[i];
        float fill = 0.0f;
        // For a span of 0.2 to 0.6, progress 0.1 gives 0, 0.3 gives 0.25 and 0.7 gives 1. A span
        // without length skips the division and jumps from empty to full.
        if (progress > span.y) fill = 1.0f;
        else if (progress >= span.x && span.y > span.x) fill = (progress - span.x) / (span.y - span.x);
        segment->SetFillAmount(fill);
    }
    for (size_t i = 0; i < pointsIntervals.size() && i < activePoints.size(); ++i)
        if (Engine::SceneObject* point = activePoints[i].Get()) point->SetActive(progress > pointsIntervals[i]);
}

} // namespace Qorv::UI
