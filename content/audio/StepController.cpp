/*
 * Plays step sounds through the ISoundSettings component found on its own object at start;
 * byMovement picks one of two paths that exclude each other, since OnFrame acts only while it is
 * on and PlayFootStepAudio only while it is off.
 */
#include "content/audio/StepController.h"

#include "engine/SceneObject.h"

#include <glm/geometric.hpp>

namespace Qorv {

std::string StepController::Description() const {
    return "[StepController] " + (Owner() ? Owner()->Name() : std::string());
}

void StepController::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

void StepController::OnStarted() {
    soundSettings.Reset(Owner()->GetComponent<ISoundSettings>());
    // Starting both at the object's position keeps the first frame from counting the distance from
    // the world origin as walked.
    lastPosition = currentPosition = Owner()->Position();
}

void StepController::OnFrame() {
    if (!byMovement) return;
    currentPosition = Owner()->Position();
    const float step = glm::distance(lastPosition, currentPosition);
    lastPosition = currentPosition;
    // With 0.75 left, three frames of 0.3 leave 0.45, 0.15 and -0.15, so the third one sounds.
    stepDistance.current -= step;
    if (stepDistance.current >= 0.0f) return;
    if (ISoundSettings* settings = SoundSettings()) settings->Play(EffectTarget::Step, currentPosition);
    stepDistance.Refresh();
}

void StepController::PlayFootStepAudio() {
    if (byMovement) return;
    if (ISoundSettings* settings = SoundSettings()) settings->Play(EffectTarget::Step, Owner()->Position());
}

} // namespace Qorv
