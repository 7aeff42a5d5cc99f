/*
 * Turns the text of an enum declaration into number and name pairs, kept in declaration order, and
 * compares names ignoring letter case.
 */
#include "engine/EnumNames.h"

#include "engine/Log.h"

#include <cctype>
#include <cstdlib>

namespace Engine::EnumDetail {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

} // namespace

std::vector<Entry> ParseDeclaration(std::string_view declaration) {
    std::vector<Entry> out;
    size_t start = 0;
    while (start <= declaration.size()) {
        size_t comma = declaration.find(',', start);
        if (comma == std::string_view::npos) comma = declaration.size();
        std::string_view item = Trim(declaration.substr(start, comma - start));
        // For "A = 1, B = -2" start goes 0, 6, 14; the text has 13 characters, so 14 ends the
        // loop.
        start = comma + 1;
        // Covers a trailing comma, which leaves an empty last piece.
        if (item.empty()) continue;
        size_t eq = item.find('=');
        if (eq == std::string_view::npos) {
            Log::Error("Enum value without an explicit number: " + std::string(item));
            continue;
        }
        std::string number(Trim(item.substr(eq + 1)));
        // Drop integer-literal suffixes and digit separators.
        std::string digits;
        for (char c : number)
            if (c != '\'' && c != 'u' && c != 'U' && c != 'l' && c != 'L' && c != ' ') digits += c;
        // Base 0 reads the prefix as C++ does: 0x1F gives 31 and 010 gives 8. After the clean-up
        // above, 1'000u arrives as 1000.
        out.push_back({std::strtoll(digits.c_str(), nullptr, 0), std::string(Trim(item.substr(0, eq)))});
    }
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter: tolower on a negative char is undefined.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace Engine::EnumDetail
