#pragma once

#include "core/text/SystemLanguage.h"

#include <optional>
#include <string_view>

namespace Qorv {

/// The language of the device. Read from the process locale (LC_ALL, LC_MESSAGES, LANG); the
/// plain C/POSIX locale and an unset environment count as English. Tests replace it with Set.
class DeviceLanguage {
public:
    /// The replacement when one is set, else the language of the process locale.
    static SystemLanguage Get();
    /// Replaces the device language; nullopt goes back to the process locale.
    static void Set(std::optional<SystemLanguage> language);
    /// The language a locale name such as "de_DE.UTF-8" stands for (Unknown when not recognised).
    static SystemLanguage FromLocaleName(std::string_view locale);
};

} // namespace Qorv
