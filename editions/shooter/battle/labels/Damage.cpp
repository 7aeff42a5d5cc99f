/*
 * Sets up a damage number over a hit point and leaves its lifetime to its animation. Initialize
 * places it, writes the text and sets the target; OnStarted picks the animation state. The clip's
 * event comes back through OnAnimationEvent, which ends in DestroySelf.
 */
#include "editions/shooter/battle/labels/Damage.h"

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Qorv::UI {

void Damage::Move(int index) {
    // Only y changes: index 2 with a height of 30 gives y = -60, and x stays as it was.
    if (Engine::UI::RectTransform* rect = RectTransform())
        rect->SetAnchoredPosition(glm::vec2(rect->AnchoredPosition().x, -Height() * static_cast<float>(index)));
}

void Damage::Initialize(const MessageParameters& parameters) {
    mainCamera.Reset(ExtensionMethods::Get<Engine::Camera*>(parameters, 0));
    const glm::vec3 point = ExtensionMethods::Get<glm::vec3>(parameters, 0);
    const float damage = ExtensionMethods::Get<float>(parameters, 0);
    Engine::SceneObject* followed = ExtensionMethods::Get<Engine::SceneObject*>(parameters, 0);
    FindViewAndScaler(true);
    glm::vec2 at;
    // `at` is used only when ToCanvas succeeds; otherwise the number is not placed here and the
    // rest of the setup still runs.
    if (ToCanvas(point + localOffset, at)) PlaceAt(at);
    // Going through a whole number drops the decimals and the sign of a negative zero: 12.9 shows
    // "12" and -0.5 shows "0".
    if (Engine::UI::Text* text = label.Get()) text->SetText(std::to_string(static_cast<long long>(std::trunc(damage))));
    SetTarget(followed);
}

void Damage::DestroySelf() {
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

bool Damage::OnAnimationEvent(const Engine::AnimationEvent& animationEvent) {
    // Events with other names are answered with false and change nothing.
    if (animationEvent.functionName != "DestroySelf") return false;
    DestroySelf();
    return true;
}

void Damage::OnStarted() {
    // The upper bound is passed as one past the last state, 5, so that state 4 can be drawn too.
    if (Engine::Animator* states = animator.Get())
        states->SetInteger(StateParameter, Engine::Random::Range(FirstState, LastState + 1));
}

} // namespace Qorv::UI
