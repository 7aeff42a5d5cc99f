/*
 * Passes ad events to the back end as plain text pairs. OnCreated reads the two settings,
 * OnStarted hands them to the back end, and SendADS later converts each value with ToText. With no
 * back end, both starting and sending do nothing.
 */
#include "services/analytics/AppsFlyerAPI.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "services/ServiceConfig.h"
#include "services/analytics/LocalAnalyticsLog.h"

#include <charconv>
#include <cmath>

namespace Qorv {

namespace {

template <class F>
std::string FractionText(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(buffer, result.ptr);
}

} // namespace

// Null becomes empty text and true becomes "True", so a show result sent as a bool arrives as a
// word.
std::string AppsFlyerAPI::ToText(const Engine::Value& value) {
    switch (value.Kind()) {
    case Engine::ValueKind::Null: return {};
    case Engine::ValueKind::Bool: return *value.AsBool() ? "True" : "False";
    case Engine::ValueKind::Int: return std::to_string(*value.AsInt());
    case Engine::ValueKind::Long: return std::to_string(*value.AsLong());
    case Engine::ValueKind::Float: return FractionText(*value.AsFloat());
    case Engine::ValueKind::Double: return FractionText(*value.AsDouble());
    case Engine::ValueKind::Text: return *value.AsText();
    case Engine::ValueKind::Dict:
    case Engine::ValueKind::List: {
        // No event of the system carries these; a nested value is passed on as its JSON text.
        std::string error;
        // A value that cannot be written as JSON becomes empty text, and its key is still sent.
        return Engine::Json::Write(value, false, &error).value_or(std::string());
    }
    }
    return {};
}

// Creates the local log at most once while it is held, and only when no back end is set.
IAppsFlyerSdk* AppsFlyerAPI::Sdk() {
    if (!sdk && localLog) sdk = std::make_shared<LocalAnalyticsLog>();
    return sdk.get();
}

void AppsFlyerAPI::OnCreated() {
    AnalitycsBase::OnCreated();
    devKey = ServiceConfig::Get(DevKeySetting, "");
    androidAppId = ServiceConfig::Get(AppIdSetting, "");
}

void AppsFlyerAPI::OnStarted() {
    IAppsFlyerSdk* backEnd = Sdk();
    // Leaves before the warnings, so missing settings go unmentioned when nothing would use them.
    if (!backEnd) return;
    // Names only: the values are secrets.
    if (devKey.empty())
        Engine::Log::Warning("AppsFlyer setting '" + std::string(DevKeySetting) + "' is not configured", this);
    if (androidAppId.empty())
        Engine::Log::Warning("AppsFlyer setting '" + std::string(AppIdSetting) + "' is not configured", this);
    // Key and app id go in before Init; an empty setting is passed on as empty text after its
    // warning.
    backEnd->SetAppsFlyerKey(devKey);
    backEnd->SetAppID(androidAppId);
    backEnd->Init(devKey, Owner()->Name());
}

void AppsFlyerAPI::SendADS(std::string_view eventName, const Engine::ValueDict& parameters) {
    IAppsFlyerSdk* backEnd = Sdk();
    if (!backEnd) return;
    IAppsFlyerSdk::TextParameters texts;
    texts.reserve(parameters.Size());
    // Keeps the dictionary's iteration order and gives one pair per entry, null values included.
    for (const auto& [key, value] : parameters) texts.emplace_back(key, ToText(value));
    backEnd->TrackRichEvent(eventName, texts);
}

} // namespace Qorv
