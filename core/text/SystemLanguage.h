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

namespace ExtensionsBase {

/// The code of a language in the localization file ("EN", "PT-EU", "ZN", ...); a language without
/// a code gives its name in lower case ("arabic").
std::string ToSmall(SystemLanguage language);

/// Reads a code back: the codes of ToSmall exactly as written (case counts), else a language name
/// in any case; anything else gives language 0.
SystemLanguage ToLanguage(std::string_view code);

} // namespace ExtensionsBase

} // namespace Qorv
