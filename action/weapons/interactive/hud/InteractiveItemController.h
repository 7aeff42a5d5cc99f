#pragma once

#include "core/bus/ISubscriber.h"
#include "core/bus/SubscriberSender.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Qorv::UI {

/// The grenade and turret counters. On GrenadesUse or TurretUse [count, seconds, icon path,
/// target] from the UI service: with a count of 0 or less the kind's counter shows "0" and its
/// picture turns red; otherwise its picture is shown, a countdown item (InteractiveTimer) of those
/// seconds is made under this object over the target when one is given, and the counter shows
/// count - 1, its picture red when that is 0 or less, else white. It listens to the UI service and
/// tells it, from its start.
///
/// Designer fields: "grenadeImage", "grenadeCount", "turretImage", "turretCount".
class InteractiveItemController : public SceneBehaviourBase, public SubscriberSender, public ISubscriber {
public:
    Engine::Ref<Engine::UI::Image> grenadeImage;
    Engine::Ref<Engine::UI::Text> grenadeCount;
    Engine::Ref<Engine::UI::Image> turretImage;
    Engine::Ref<Engine::UI::Text> turretCount;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, grenadeImage);
        QORV_FIELD(v, grenadeCount);
        QORV_FIELD(v, turretImage);
        QORV_FIELD(v, turretCount);
    }

    /// "[InteractiveItemController] " + the object's name.
    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void Use(Engine::UI::Image* image, Engine::UI::Text* count, const MessageParameters& parameters);
};

} // namespace Qorv::UI
