#pragma once

#include "content/audio/ISoundSettings.h"
#include "core/bus/ISubscriber.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/bus/SubscriberSender.h"
#include "data/settings/Clamper.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Qorv {

/// Footsteps: plays EffectTarget::Step through the sound-settings component of its object, either
/// each time the object has walked the step distance ("byMovement") or when the footstep animation
/// event calls PlayFootStepAudio.
///
/// By movement, every frame the distance moved since the last frame is taken off the distance left
/// (stepDistance.current); once that falls below 0 a step sounds and it is refilled to the full step
/// (stepDistance.max, 0.75 by default); the overshoot is not carried over.
///
/// Designer fields: "byMovement", "stepDistance".
class StepController : public SceneBehaviourBase, public SubscriberSender, public ISubscriber {
public:
    bool byMovement = false;
    Clamper stepDistance{0.0f, 0.75f, 0.75f};
    glm::vec3 lastPosition{0.0f};
    glm::vec3 currentPosition{0.0f};

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, byMovement);
        QORV_FIELD(v, stepDistance);
    }

    /// The footstep animation event: a step at the object's position, unless steps go by movement.
    void PlayFootStepAudio();

    /// "[StepController] " + the object's name.
    std::string Description() const override;
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    /// Nothing.
    void Reaction(Qorv::Message, const MessageParameters&) override {}

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    ISoundSettings* SoundSettings() const { return soundSettings.Get(); }

    Engine::Ref<ISoundSettings> soundSettings;
};

} // namespace Qorv
