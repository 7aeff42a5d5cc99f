/*
 * Fades the UI images of an object to full transparency with one routine per object, then destroys
 * the object if asked. The image list is gathered once, when the routine first runs, so images
 * added later do not take part. The object and its images are held through Refs that are checked
 * again before use.
 */
#include "content/lines/TransparencyShift.h"

#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Qorv {

namespace {

void SetAlpha(const std::vector<Engine::Ref<Engine::UI::Image>>& images, float alpha) {
    for (const auto& ref : images) {
        if (Engine::UI::Image* image = ref.Get()) {
            Engine::UI::Color color = image->GetColor();
            color.a = alpha;
            image->SetColor(color);
        }
    }
}

} // namespace

void TransparencyShift::OnCreated() { Shift(Owner(), DefaultDuration, true); }

void TransparencyShift::Shift(Engine::SceneObject* object, float shiftDuration, bool destroyOriginal) {
    if (!object) return;
    StartRoutine(ShiftRoutine(Engine::Ref<Engine::SceneObject>(object), shiftDuration, destroyOriginal));
}

void TransparencyShift::Shift(const std::vector<Engine::SceneObject*>& objects, float shiftDuration,
                              bool destroyOriginal) {
    for (Engine::SceneObject* object : objects) Shift(object, shiftDuration, destroyOriginal);
}

Engine::Routine TransparencyShift::ShiftRoutine(Engine::Ref<Engine::SceneObject> object, float shiftDuration,
                                                bool destroyOriginal) {
    std::vector<Engine::Ref<Engine::UI::Image>> images;
    if (Engine::SceneObject* target = object.Get())
        for (Engine::UI::Image* image : target->GetComponentsInChildren<Engine::UI::Image>(true)) images.emplace_back(image);
    float t = 0.0f;
    // With a duration of 0.25 and frames of 0.1 seconds, t goes 0.4, 0.8, 1.2 and alpha 0.6, 0.2,
    // 0. The wait comes after the alpha is set, so the fully faded state lasts until the next
    // frame before the object goes.
    while (t < 1.0f) {
        // A zero or negative duration ends the fade at once.
        t = shiftDuration > 0.0f ? t + static_cast<float>(Engine::Time::DeltaTime()) / shiftDuration : 1.0f;
        SetAlpha(images, std::clamp(1.0f - t, 0.0f, 1.0f));
        co_await Engine::NextFrame{};
        // Other code may have destroyed the object during the wait; the fade then ends early.
        if (!object.Get()) co_return;
    }
    SetAlpha(images, 0.0f);
    if (Engine::SceneObject* target = object.Get(); target && destroyOriginal)
        if (Engine::World* world = target->GetWorld()) world->Destroy(target);
}

} // namespace Qorv
