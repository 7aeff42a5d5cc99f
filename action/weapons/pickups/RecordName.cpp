/*
 * Checks a name against a list of permitted characters, so slashes, colons and non-ASCII bytes
 * fail without being named.
 */
#include "action/weapons/pickups/RecordName.h"

namespace Qorv {

bool IsSafeRecordName(std::string_view name) {
    // Single dots pass: "a.b" is accepted, "a..b" is not.
    if (name.empty() || name.size() > 100 || name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != ' ' && c != '_' && c != '-' && c != '.' && c != '(' && c != ')') return false;
    }
    return true;
}

} // namespace Qorv
