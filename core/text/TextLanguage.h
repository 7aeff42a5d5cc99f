#pragma once

#include "core/text/SystemLanguage.h"

#include <optional>

namespace Qorv {

/// The language texts and numbers are shown in: the one the localization shows its texts in, once
/// it has chosen one, else the device's. Numbers are grouped and pointed for it.
class TextLanguage {
public:
    static SystemLanguage Get();
    /// Set by the localization when it chooses its language; nullopt goes back to the device's.
    static void Set(std::optional<SystemLanguage> language);
};

} // namespace Qorv
