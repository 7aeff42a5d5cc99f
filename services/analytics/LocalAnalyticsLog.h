#pragma once

#include "engine/Value.h"
#include "services/analytics/IAppMetricaSdk.h"
#include "services/analytics/IAppsFlyerSdk.h"

#include <string_view>

namespace Qorv {

/// The local analytics back end a developer switches on in designer data (an adapter's localLog
/// field): every event becomes one JSON line appended to "analytics.jsonl" in the data folder,
///
///   {"service": "AppMetrica", "event": "tutorial", "parameters": {"step": "tutorial.1", ...}}
///
/// so a run's analytics can be read back without any outside service. Initialisation and
/// buffering calls have nothing to do here.
class LocalAnalyticsLog final : public IAppMetricaSdk, public IAppsFlyerSdk {
public:
    /// The file of the data folder the lines are appended to.
    static constexpr std::string_view FileName = "analytics.jsonl";

    void ReportEvent(std::string_view eventName, const Engine::ValueDict& parameters) override;
    void SendEventsBuffer() override {}

    void SetAppsFlyerKey(std::string_view) override {}
    void SetAppID(std::string_view) override {}
    void Init(std::string_view, std::string_view) override {}
    void TrackRichEvent(std::string_view eventName, const TextParameters& parameters) override;

private:
    void Append(std::string_view service, std::string_view eventName, Engine::ValueDict parameters);
    // A failing file is reported once, not at every event, until a line is written again.
    bool failureReported = false;
};

} // namespace Qorv
