/*
 * Writes one colour into the listed images and texts every late frame, replacing a colour they
 * were given earlier in the frame. A fade never touches them itself: its routine changes only
 * color, and the late-frame pass carries the value over. Gathering adds to the lists and happens
 * only when a flag is raised, so children activated later need the flag set again.
 */
#include "ui/behaviours/ColorGroup.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Qorv::UI {

namespace {

// The components of type T on the object and on its active descendants (an inactive child and
// what lies below it are left out).
template <class T>
void CollectActive(Engine::SceneObject* object, std::vector<Engine::Ref<T>>& out) {
    // The list may already hold entries from the designer or an earlier gathering, so a component
    // found again is not added twice.
    for (T* found : object->GetComponents<T>())
        if (std::none_of(out.begin(), out.end(), [found](const Engine::Ref<T>& r) { return r.Get() == found; }))
            out.emplace_back(found);
    for (Engine::SceneObject* child : object->Children())
        if (child->ActiveSelf()) CollectActive(child, out);
}

} // namespace

void ColorGroup::OnLateFrame() {
    Engine::SceneObject* object = Owner();
    if (!object) return;
    if (collectChildSprites) collectChildSprites = false;
    if (collectChildImages) {
        CollectActive(object, images);
        collectChildImages = false;
    }
    if (collectChildTextMeshes) {
        CollectActive(object, textMeshes);
        collectChildTextMeshes = false;
    }
    for (const auto& image : images)
        if (Engine::UI::Image* live = image.Get()) live->SetColor(color);
    for (const auto& text : textMeshes)
        if (Engine::UI::Text* live = text.Get()) live->SetColor(color);
}

void ColorGroup::TweenAlpha(Engine::UI::Color target, float time) { TweenAlpha(color, target, time); }

void ColorGroup::TweenAlpha(Engine::UI::Color start, Engine::UI::Color target, float time) {
    // An infinite time, or a group that is inactive or disabled, also jumps straight to the
    // target.
    if (!(time > 0.0f) || !std::isfinite(time) || !IsActiveAndEnabled()) {
        color = target;
        return;
    }
    StartRoutine(Fade(Engine::Ref<ColorGroup>(this), start, target, time));
}

Engine::Routine ColorGroup::Fade(Engine::Ref<ColorGroup> self, Engine::UI::Color start, Engine::UI::Color target,
                                 float time) {
    if (ColorGroup* group = self.Get()) group->color = start;
    float t = 0.0f;
    while (t < 1.0f) {
        co_await Engine::NextFrame{};
        ColorGroup* group = self.Get();
        if (!group) co_return;
        // With a time of 2 and frames of 0.5 s, t grows by 0.25 a frame and reaches 1 on the
        // fourth.
        t = std::clamp(t + static_cast<float>(Engine::Time::DeltaTime()) / time, 0.0f, 1.0f);
        group->color = start + (target - start) * t;
    }
    co_await Engine::NextFrame{};
    if (ColorGroup* group = self.Get()) group->color = target;
}

} // namespace Qorv::UI
