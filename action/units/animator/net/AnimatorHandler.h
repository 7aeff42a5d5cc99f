#pragma once

#include "action/units/contracts/IAnimatorHandler.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/bus/SubscriberSender.h"
#include "engine/Ref.h"

#include <glm/glm.hpp>

#include <string>

namespace Qorv {
class INetPlayer;
}

namespace Qorv::NET {

/// The animation handler of a unit another device controls: it hears the unit's network identity
/// (and its hit points system) and animates the unit from them. Every frame it sends the last
/// movement received scaled by 0.33 with the speed min(|v| x 0.33, 0.6) (0 at 0.1 units a second
/// or less), and the identity's look point as the aim. The network match service that would feed
/// the identity is not part of this program.
class AnimatorHandler : public SceneBehaviourBase, public SubscriberSender, public IAnimatorHandler {
public:
    /// "[AnimatorHandler] " + the object's name.
    std::string Description() const override;
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    /// Does nothing.
    void SetSender(ISender*) override {}
    /// Keeps the identity and subscribes itself to it.
    void SetPlayer(INetPlayer* player) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// The frame's animation messages (see the class).
    virtual void UpdateAnimator();

    glm::vec3 Velocity() const { return velocity; }

protected:
    /// Subscribes to the object's hit points system, when it has one.
    void OnStarted() override;
    void OnFrame() override { UpdateAnimator(); }

private:
    Engine::Ref<INetPlayer> netPlayer;
    glm::vec3 velocity{0.0f};
};

} // namespace Qorv::NET
