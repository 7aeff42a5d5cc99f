#include "services/analytics/Analitycs.h"

#include "core/registry/ExtensionsBase.h"
#include "engine/Log.h"

#include <string>

namespace Qorv {

void Analitycs::SendEvent(std::string_view eventName, const Engine::ValueDict& parameters) {
    FanOut(Kind::Event, eventName, parameters);
}

void Analitycs::SendADS(std::string_view eventName, const Engine::ValueDict& parameters) {
    FanOut(Kind::Ads, eventName, parameters);
}

void Analitycs::FanOut(Kind kind, std::string_view eventName, const Engine::ValueDict& parameters) {
    // A copy: an adapter that edits the designer lists while an event goes out changes the next
    // event, not the iteration under way.
    const std::vector<Qorv::StaticType> targets = kind == Kind::Event ? eventsAnalitycs : adsAnalitycs;
    for (const Qorv::StaticType type : targets) {
        if (!ExtensionsBase::Exists(type)) {
            Engine::Log::Warning("Analytics service " + ToString(type) + " is not registered: '" +
                                     std::string(eventName) + "' was not sent to it",
                                 this);
            continue;
        }
        IAnalitycs* service = ExtensionsBase::Instance<IAnalitycs>(type);
        if (!service) continue;
        // The fan-out's own key in its list would send the event round for ever.
        if (service == static_cast<IAnalitycs*>(this)) {
            Engine::Log::Error("Analytics list names the fan-out itself (" + ToString(type) + "): skipped", this);
            continue;
        }
        if (kind == Kind::Event) service->SendEvent(eventName, parameters);
        else service->SendADS(eventName, parameters);
    }
}

} // namespace Qorv
