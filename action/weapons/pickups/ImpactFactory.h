#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "core/bus/MessageParameters.h"
#include "engine/Ref.h"

#include <memory>

namespace Qorv {

class IImpact;

/// Makes impacts from parameters. The last factory created is the process-wide one; it keeps its
/// object across scene loads.
class ImpactFactory : public SceneBehaviourBase {
public:
    /// By the first ImpactType of the parameters: Timer, a TimerChanger of the first Settings and
    /// the first float; Periodic, a PeriodicChanger of the first Settings, the first float and the
    /// first int; Permanent, a PermanentChanger of the first Settings; anything else none.
    virtual std::shared_ptr<IImpact> Create(const MessageParameters& parameters);
    /// The factory's Create; without a factory "Instance of impact factory is null!" and none.
    static std::shared_ptr<IImpact> CreateImpact(const MessageParameters& parameters);
    /// The process-wide factory, or nullptr.
    static ImpactFactory* Instance() { return instance.Get(); }

protected:
    void OnCreated() override;

private:
    static Engine::Ref<ImpactFactory> instance;
};

} // namespace Qorv
