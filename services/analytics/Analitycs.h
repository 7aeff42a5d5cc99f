#pragma once

#include "core/registry/StaticType.h"
#include "engine/Fields.h"
#include "engine/Value.h"
#include "services/analytics/AnalitycsBase.h"

#include <string_view>
#include <vector>

namespace Qorv {

/// The analytics fan-out (StaticType::Analitycs): every caller reports here, and each event goes on
/// to the adapter services listed for its kind, in list order, as the very same dictionary. The
/// lists are read at every call, so a change takes effect with the next event.
class Analitycs : public AnalitycsBase {
public:
    /// Adapter keys that ordinary events go to (a key listed twice receives an event twice).
    std::vector<Qorv::StaticType> eventsAnalitycs{Qorv::StaticType::AppMetrica};
    /// Adapter keys that ad events go to.
    std::vector<Qorv::StaticType> adsAnalitycs{Qorv::StaticType::AppsFlyer};

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, eventsAnalitycs);
        QORV_FIELD(v, adsAnalitycs);
    }

    /// Hands the event to every service of eventsAnalitycs.
    void SendEvent(std::string_view eventName, const Engine::ValueDict& parameters) override;
    /// Hands the ad event to every service of adsAnalitycs.
    void SendADS(std::string_view eventName, const Engine::ValueDict& parameters) override;

private:
    enum class Kind { Event, Ads };
    void FanOut(Kind kind, std::string_view eventName, const Engine::ValueDict& parameters);
};

} // namespace Qorv
