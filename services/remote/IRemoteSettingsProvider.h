#pragma once

#include "engine/Connection.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace Qorv {

/// Where remote setting values come from: the calls a binding to a real remote settings service
/// fills. Updates are reported on the main thread.
class IRemoteSettingsProvider {
public:
    virtual ~IRemoteSettingsProvider() = default;
    /// Adds a handler called whenever the remote values were updated; gives its token.
    virtual Engine::CallbackToken AddUpdated(std::function<void()> handler) = 0;
    /// Removes the handler of the token (nothing for an unknown token).
    virtual void RemoveUpdated(Engine::CallbackToken token) = 0;
    /// True when the service holds a value for key.
    virtual bool HasKey(std::string_view key) const = 0;
    /// The integer under key; 0 when the service holds none.
    virtual int64_t GetInt(std::string_view key) const = 0;
};

} // namespace Qorv
