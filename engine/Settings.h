#pragma once

#include "engine/ISettingsStore.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The process-wide settings store. A memory store until the program installs its database store, so
/// tests need nothing.
class Settings {
public:
    /// The current store.
    static ISettingsStore& Current();
    /// Makes store current and gives back the previous one; nullptr installs a fresh memory store.
    static std::unique_ptr<ISettingsStore> SetCurrent(std::unique_ptr<ISettingsStore> store);
    /// End of a frame: flushes the current store when something changed since its last attempt.
    static bool FlushIfDirty();
    /// Quit: flushes the current store now.
    static bool Flush();
};

} // namespace Engine
