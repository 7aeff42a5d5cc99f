/*
 * Runs a colour-flipping routine on a caption from enabling to disabling.
 */
#include "ui/shared/ClassesTextBlincker.h"

#include "engine/SceneObject.h"

namespace Qorv::UI {

namespace {

const Engine::UI::Color Red(1.0f, 0.0f, 0.0f, 1.0f);
const Engine::UI::Color White(1.0f, 1.0f, 1.0f, 1.0f);

} // namespace

void ClassesTextBlincker::OnEnabled() {
    if (!Owner() || !Owner()->ActiveInHierarchy()) return;
    // A routine left from an earlier enabling is stopped first, as two running together would flip
    // the colour twice per interval.
    StopRoutine(blink);
    blink = StartRoutine(Blink(Engine::Ref<ClassesTextBlincker>(this)));
}

void ClassesTextBlincker::OnDisabled() {
    StopRoutine(blink);
    blink = {};
}

void ClassesTextBlincker::Flip() {
    Engine::UI::Text* caption = captionLabel.Get();
    if (!caption) return;
    // A caption that starts grey turns red first, then alternates between white and red.
    caption->SetColor(caption->GetColor() == Red ? White : Red);
}

Engine::Routine ClassesTextBlincker::Blink(Engine::Ref<ClassesTextBlincker> self) {
    while (true) {
        if (ClassesTextBlincker* blinker = self.Get()) blinker->Flip();
        else co_return;
        co_await Engine::WaitSeconds{Interval};
    }
}

} // namespace Qorv::UI
