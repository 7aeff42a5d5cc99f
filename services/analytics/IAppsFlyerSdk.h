#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Qorv {

/// What AppsFlyerAPI asks of its attribution back end: the calls a real SDK binding fills, made in
/// the order SetAppsFlyerKey, SetAppID, Init when the adapter starts.
class IAppsFlyerSdk {
public:
    /// Event values as texts, in the order of the event's parameters.
    using TextParameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~IAppsFlyerSdk() = default;
    /// The developer key.
    virtual void SetAppsFlyerKey(std::string_view devKey) = 0;
    /// The application id (the package name).
    virtual void SetAppID(std::string_view appId) = 0;
    /// Starts the back end; callbackObject names the scene object that receives its callbacks.
    virtual void Init(std::string_view devKey, std::string_view callbackObject) = 0;
    /// Reports one event with text values.
    virtual void TrackRichEvent(std::string_view eventName, const TextParameters& parameters) = 0;
};

} // namespace Qorv
