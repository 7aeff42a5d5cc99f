#pragma once

#include "services/remote/IRemoteSettingsProvider.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace Qorv {

/// The provider of a build without a remote settings service: it holds no value and never updates.
class NoRemoteSettings final : public IRemoteSettingsProvider {
public:
    Engine::CallbackToken AddUpdated(std::function<void()>) override { return 0; }
    void RemoveUpdated(Engine::CallbackToken) override {}
    bool HasKey(std::string_view) const override { return false; }
    int64_t GetInt(std::string_view) const override { return 0; }
};

} // namespace Qorv
