/*
 * Gives a group of images and texts one common alpha. A fade changes only the value, and
 * OnLateFrame carries it to the components, so colours are written in one place. The lists are
 * gathered from the children on request, through two flags that OnLateFrame clears.
 */
#include "editions/kids/AlphaGroup.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

void AlphaGroup::OnLateFrame() {
    Engine::SceneObject* owner = Owner();
    // Without an owner the flag stays set and gathering waits for a later frame. Children added
    // afterwards join only when the flag is set again.
    if (collectChildImages && owner) {
        images.clear();
        for (auto* image : owner->GetComponentsInChildren<Engine::UI::Image>()) images.emplace_back(image);
        collectChildImages = false;
    }
    if (collectChildTextMeshes && owner) {
        textMeshes.clear();
        for (auto* text : owner->GetComponentsInChildren<Engine::UI::Text>()) textMeshes.emplace_back(text);
        collectChildTextMeshes = false;
    }
    for (auto& image : images)
        if (Engine::UI::Image* live = image.Get()) {
            Engine::UI::Color colour = live->GetColor();
            // Only alpha is replaced, and an unchanged one causes no SetColor call.
            if (colour.a != value) {
                colour.a = value;
                live->SetColor(colour);
            }
        }
    for (auto& text : textMeshes)
        if (Engine::UI::Text* live = text.Get()) {
            Engine::UI::Color colour = live->GetColor();
            if (colour.a != value) {
                colour.a = value;
                live->SetColor(colour);
            }
        }
}

void AlphaGroup::TweenAlpha(float target, float time) { TweenAlpha(value, target, time); }

void AlphaGroup::TweenAlpha(float start, float target, float time) {
    StartRoutine(Fade(Engine::Ref<AlphaGroup>(this), start, target, time));
}

Engine::Routine AlphaGroup::Fade(Engine::Ref<AlphaGroup> self, float start, float target, float time) {
    if (AlphaGroup* group = self.Get()) group->value = start;
    float t = 0.0f;
    for (;;) {
        co_await Engine::NextFrame{};
        AlphaGroup* group = self.Get();
        if (!group) co_return;
        // Fading from 1 to 0 over 2 seconds, a frame of 0.5 seconds adds 0.25 and gives 0.75. A
        // time of 0 or less reaches the target in one step.
        t += time > 0.0f ? static_cast<float>(Engine::Time::DeltaTime()) / time : 1.0f;
        if (t >= 1.0f) {
            group->value = target;
            co_return;
        }
        group->value = start + (target - start) * std::min(t, 1.0f);
    }
}
