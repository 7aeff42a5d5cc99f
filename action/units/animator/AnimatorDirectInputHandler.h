#pragma once

#include "action/units/contracts/AnimationState.h"
#include "action/units/contracts/IAnimatorHandler.h"
#include "core/contracts/IMainCamera.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/bus/SubscriberSender.h"
#include "engine/Ref.h"

#include <glm/glm.hpp>

#include <string>

namespace Qorv {

/// An animation handler that drives its unit straight from the input service and the main camera:
/// buttons become animation requests (shoot, crouch, climb, stance, grenade, reload), and every
/// frame it sends the movement turned by the camera, the camera's aim point, and turns its own
/// object towards that point while it moves. Until a main camera exists it only looks for one.
class AnimatorDirectInputHandler : public SceneBehaviourBase, public SubscriberSender, public IAnimatorHandler {
public:
    /// "[AnimatorHangler] " + the object's name.
    std::string Description() const override;
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    /// Subscribes itself to the sender.
    void SetSender(ISender* sender) override;
    /// Does nothing.
    void SetPlayer(INetPlayer*) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    glm::vec3 MovementVector() const { return movementVector; }
    AnimationState StanceState() const { return state; }

protected:
    /// Subscribes to the input service.
    void OnStarted() override;
    void OnFrame() override;

private:
    AnimationState state = AnimationState::Normal;
    glm::vec3 movementVector{0.0f};
    Engine::Ref<IMainCamera> mainCamera;
};

} // namespace Qorv
