/*
 * Tests a name against fixed rules before it is used as a file name, stopping at the first broken
 * rule and reporting only that one.
 */
#include "action/weapons/data/RecordName.h"

namespace Qorv {

namespace {

constexpr size_t MaxRecordName = 128;

bool Allowed(char c) {
    // Plain ranges do not depend on the locale, and every byte of a non-ASCII UTF-8 character
    // fails them.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '_' ||
           c == '-' || c == '.' || c == '(' || c == ')';
}

bool Refuse(std::string* why, const char* reason) {
    if (why) *why = reason;
    return false;
}

} // namespace

bool IsSafeRecordName(std::string_view name, std::string* why) {
    if (name.empty()) return Refuse(why, "it is empty");
    if (name.size() > MaxRecordName) return Refuse(why, "it is longer than 128 characters");
    for (char c : name)
        if (!Allowed(c)) return Refuse(why, "it holds a character outside letters, digits, blank, _ - . ( )");
    // Single dots pass the character test, so "a..b" has to be caught here.
    if (name.find("..") != std::string_view::npos) return Refuse(why, "it holds \"..\"");
    if (name.front() == '.') return Refuse(why, "it starts with '.'");
    return true;
}

} // namespace Qorv
