/*
 * Turns a parameter list into an impact of the requested type. Callers use the static
 * CreateImpact, which forwards to the registered factory's virtual Create, so a derived factory
 * can change what is made.
 */
#include "action/weapons/pickups/ImpactFactory.h"

#include "action/weapons/contracts/ImpactType.h"
#include "action/weapons/pickups/PeriodicChanger.h"
#include "action/weapons/pickups/PermanentChanger.h"
#include "action/weapons/pickups/TimerChanger.h"
#include "data/settings/Settings.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv {

using ExtensionMethods::Get;

Engine::Ref<ImpactFactory> ImpactFactory::instance;

void ImpactFactory::OnCreated() {
    instance.Reset(this);
    Owner()->SetSurvivesSceneLoad(true);
}

std::shared_ptr<IImpact> ImpactFactory::Create(const MessageParameters& parameters) {
    // Each Get takes the first value of its own type, so the order between types does not matter:
    // a Settings, ImpactType::Periodic, 2.0 and 5 give an impact applied 5 times, 2 seconds apart.
    // A null delta is allowed and becomes an empty one.
    const auto* delta = Get<Settings*>(parameters, 0);
    switch (Get<ImpactType>(parameters, 0)) {
    case ImpactType::Timer: return std::make_shared<TimerChanger>(delta, Get<float>(parameters, 0));
    case ImpactType::Periodic:
        return std::make_shared<PeriodicChanger>(delta, Get<float>(parameters, 0), Get<int>(parameters, 0));
    case ImpactType::Permanent: return std::make_shared<PermanentChanger>(delta);
    default: return nullptr;
    }
}

std::shared_ptr<IImpact> ImpactFactory::CreateImpact(const MessageParameters& parameters) {
    ImpactFactory* factory = instance.Get();
    if (!factory) {
        Engine::Log::Error("Instance of impact factory is null!");
        return nullptr;
    }
    return factory->Create(parameters);
}

} // namespace Qorv
