#pragma once

#include "core/bus/ISubscriber.h"
#include "core/bus/SubscriberSender.h"
#include "core/components/SceneBehaviourBase.h"

#include <string>

namespace Qorv::INTERACTIVES {

/// The pointer's finder of dropped items, on a HUD element: hidden from its start, shown or hidden
/// by ViewInteractiveUse [bool] from the UI service. While shown, each frame it casts the main
/// camera's ray through the pointer and, when it meets an object that carries an
/// InteractiveItemController, tells ShowDropedItem [that object] (to the UI service, which it
/// takes as a subscriber when it starts).
class InteractiveItemDetector : public SceneBehaviourBase, public SubscriberSender, public ISubscriber {
public:
    /// "[InteractiveItemDetector] " + the object's name.
    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;
};

} // namespace Qorv::INTERACTIVES
