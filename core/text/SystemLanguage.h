#pragma once

#include "engine/EnumNames.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Qorv {

/// Languages as the device reports them. The numbers are stored in settings and designer data
/// and never change; 0 (Afrikaans) is also what an unreadable language code gives.
QORV_ENUM(SystemLanguage, int32_t,
    Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6,
    Czech = 7, Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13,
    French = 14, German = 15, Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19,
    Indonesian = 20, Italian = 21, Japanese = 22, Korean = 23, Latvian = 24, Lithuanian = 25,
    Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29, Russian = 30, SerboCroatian = 31,
    Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35, Thai = 36, Turkish = 37,
    Ukrainian = 38, Vietnamese = 39, ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42)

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

/// The language texts and numbers are shown in: the one the localization shows its texts in, once
/// it has chosen one, else the device's. Numbers are grouped and pointed for it.
class TextLanguage {
public:
    static SystemLanguage Get();
    /// Set by the localization when it chooses its language; nullopt goes back to the device's.
    static void Set(std::optional<SystemLanguage> language);
};

namespace ExtensionsBase {

/// The code of a language in the localization file ("EN", "PT-EU", "ZN", ...); a language without
/// a code gives its name in lower case ("arabic").
std::string ToSmall(SystemLanguage language);

/// Reads a code back: the codes of ToSmall exactly as written (case counts), else a language name
/// in any case; anything else gives language 0.
SystemLanguage ToLanguage(std::string_view code);

} // namespace ExtensionsBase

} // namespace Qorv
