/*
 * Settles which language the program runs in and converts languages to and from their localization
 * codes. A request for the text language falls through three levels: the language set for texts,
 * then a replacement set for the device, then the locale named by the process environment. The two
 * settings are process-wide optionals, and clearing one reopens the level below it. Locale names
 * and localization codes are separate vocabularies with a table each, so a code such as "PT-EU" is
 * not read by the locale parser.
 */
#include "core/text/SystemLanguage.h"

#include "core/text/DeviceLanguage.h"
#include "core/text/TextLanguage.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace Qorv {

namespace {

// The code is a view, not a copy, so each row must point at text that outlives the table, as the
// string literals do.
struct CodeRow {
    SystemLanguage language;
    std::string_view code;
};

// The languages that have their own code in the localization file.
constexpr std::array<CodeRow, 12> kCodes{{
    {SystemLanguage::English, "EN"},
    {SystemLanguage::French, "FR"},
    {SystemLanguage::German, "DE"},
    {SystemLanguage::Italian, "IT"},
    {SystemLanguage::Japanese, "JA"},
    {SystemLanguage::Korean, "KO"},
    {SystemLanguage::Portuguese, "PT-EU"},
    {SystemLanguage::Russian, "RU"},
    {SystemLanguage::Spanish, "ES-EU"},
    {SystemLanguage::Thai, "TH"},
    {SystemLanguage::Turkish, "TR"},
    {SystemLanguage::ChineseSimplified, "ZN"},
}};

// Two-letter locale language codes (ISO 639-1) of the device languages. Chinese is decided by its
// region below; Serbian, Croatian and Bosnian share one device language.
constexpr std::pair<std::string_view, SystemLanguage> kLocaleCodes[] = {
    {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque}, {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech}, {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch}, {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian}, {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish}, {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German}, {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew}, {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian}, {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian}, {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean}, {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian}, {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish}, {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian}, {"ru", SystemLanguage::Russian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian}, {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish}, {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish}, {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

// Works byte by byte. The cast to unsigned char is needed because std::tolower is undefined for
// negative values other than EOF, which a plain char above 127 can be.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Returned by reference so that the getter and the setter share one object. Being a function-local
// static, it is built on first use, even when that comes from another file's static initializer.
std::optional<SystemLanguage>& Replacement() {
    static std::optional<SystemLanguage> replacement;
    return replacement;
}

// Empty means that texts follow the device language.
std::optional<SystemLanguage>& Shown() {
    static std::optional<SystemLanguage> shown;
    return shown;
}

// A variable that is set but names an unlisted language still ends the search with Unknown; later
// variables are not tried. With LC_ALL empty and LANG "de_DE.UTF-8" the result is German.
SystemLanguage FromEnvironment() {
    // The first of these that is set and not empty decides, as for the C library's messages.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return DeviceLanguage::FromLocaleName(value);
    }
    return SystemLanguage::English;
}

} // namespace

SystemLanguage DeviceLanguage::Get() {
    // Tested on each call, ahead of the cached value, so a replacement works even after the
    // environment was read, and clearing it brings the cached language back.
    if (Replacement()) return *Replacement();
    // The environment of a process does not change under it: read it once.
    static const SystemLanguage fromEnvironment = FromEnvironment();
    return fromEnvironment;
}

void DeviceLanguage::Set(std::optional<SystemLanguage> language) { Replacement() = language; }

SystemLanguage TextLanguage::Get() { return Shown() ? *Shown() : DeviceLanguage::Get(); }

void TextLanguage::Set(std::optional<SystemLanguage> language) { Shown() = language; }

// "pt_BR.UTF-8" is cut to "pt_BR", then split into "pt" and "br", which gives Portuguese.
SystemLanguage DeviceLanguage::FromLocaleName(std::string_view locale) {
    // language[_REGION][.encoding][@modifier]
    const std::string_view base = locale.substr(0, locale.find_first_of(".@"));
    if (base.empty() || base == "C" || base == "POSIX") return SystemLanguage::English;
    const size_t cut = base.find_first_of("_-");
    const std::string language = Lower(base.substr(0, cut));
    // Without the npos test, cut + 1 would wrap to 0 and the whole name would pass for the region.
    const std::string region = cut == std::string_view::npos ? std::string() : Lower(base.substr(cut + 1));
    if (language == "zh") {
        // Either a region or the script name can mark traditional Chinese: "zh_TW" and "zh-Hant"
        // do, while plain "zh" and "zh_CN" give simplified.
        const bool traditional = region == "tw" || region == "hk" || region == "mo" || region == "hant";
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    for (const auto& [code, value] : kLocaleCodes)
        if (code == language) return value;
    return SystemLanguage::Unknown;
}

namespace ExtensionsBase {

std::string ToSmall(SystemLanguage language) {
    for (const auto& row : kCodes)
        if (row.language == language) return std::string(row.code);
    return Lower(ToString(language));
}

// The table is searched first, with exact case: "EN" matches a row, while "english" is found by
// the name lookup.
SystemLanguage ToLanguage(std::string_view code) {
    for (const auto& row : kCodes)
        if (row.code == code) return row.language;
    if (auto named = Engine::EnumNames<SystemLanguage>::ParseIgnoreCase(code)) return *named;
    return static_cast<SystemLanguage>(0);
}

} // namespace ExtensionsBase

} // namespace Qorv
