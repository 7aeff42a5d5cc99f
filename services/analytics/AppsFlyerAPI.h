#pragma once

#include "core/registry/StaticType.h"
#include "engine/Fields.h"
#include "engine/Value.h"
#include "services/analytics/AnalitycsBase.h"
#include "services/analytics/IAppsFlyerSdk.h"

#include <memory>
#include <string>
#include <string_view>

namespace Qorv {

/// The attribution adapter of ad events (StaticType::AppsFlyer): starts its back end with the
/// developer key and the application id when it starts, and reports each ad event with its values
/// as texts. Both settings come from the service configuration (ServiceConfig) and never reach
/// the log.
class AppsFlyerAPI : public AnalitycsBase {
public:
    /// Configuration name of the developer key.
    static constexpr std::string_view DevKeySetting = "appsflyer.devKey";
    /// Configuration name of the application id handed to the back end (the package name).
    static constexpr std::string_view AppIdSetting = "appsflyer.androidAppId";

    /// Designer switch: with no SDK installed, events are appended to the local analytics log.
    bool localLog = false;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, localLog); }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::AppsFlyer; }

    /// Reports the event with every value turned into its text, in the dictionary's order.
    void SendADS(std::string_view eventName, const Engine::ValueDict& parameters) override;

    /// The text an event value is reported as: whole numbers in decimal, booleans "True" or
    /// "False", texts as they are, fractions in their shortest exact form ("0.5", "250").
    static std::string ToText(const Engine::Value& value);

    /// Installs the back end (a real SDK binding or a test double); nullptr removes it.
    void SetSdk(std::shared_ptr<IAppsFlyerSdk> value) { sdk = std::move(value); }
    /// The back end: the installed one, else the local log when localLog is on, else nullptr.
    IAppsFlyerSdk* Sdk();

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    std::shared_ptr<IAppsFlyerSdk> sdk;
    std::string devKey;
    std::string androidAppId;
};

} // namespace Qorv
