#pragma once

#include "core/registry/StaticType.h"
#include "engine/Fields.h"
#include "engine/Value.h"
#include "services/analytics/AnalitycsBase.h"
#include "services/analytics/IAppMetricaSdk.h"

#include <memory>
#include <string_view>

namespace Qorv {

/// The analytics adapter of ordinary events (StaticType::AppMetrica): hands each event unchanged
/// to its back end. Without a back end (no SDK in this build, localLog off) events go nowhere.
class AppMetricaAPI : public AnalitycsBase {
public:
    /// Designer switch: with no SDK installed, events are appended to the local analytics log.
    bool localLog = false;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, localLog); }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::AppMetrica; }

    /// Reports the event to the back end with the caller's dictionary unchanged.
    void SendEvent(std::string_view eventName, const Engine::ValueDict& parameters) override;
    /// Has the back end send its buffered events at once (after "level_start" and "level_finish").
    void SendEventsBuffer();

    /// Installs the back end (a real SDK binding or a test double); nullptr removes it.
    void SetSdk(std::shared_ptr<IAppMetricaSdk> value) { sdk = std::move(value); }
    /// The back end: the installed one, else the local log when localLog is on, else nullptr.
    IAppMetricaSdk* Sdk();

private:
    std::shared_ptr<IAppMetricaSdk> sdk;
};

} // namespace Qorv
