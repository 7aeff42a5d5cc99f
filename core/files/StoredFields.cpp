/*
 * Builds the read mode that sends field reading problems to the same log lines Extract uses.
 */
#include "core/files/StoredFields.h"

#include "core/files/JsonConversion.h"

namespace Qorv::StoredFields {

Engine::FieldReadMode ReadMode(MissingKey missing) {
    Engine::FieldReadMode mode;
    // With Keep, neither this flag nor onMissing is set, so the member's value stays.
    mode.missingGivesZero = missing == MissingKey::Warn;
    mode.problemGivesZero = true;
    mode.nullTextIsEmpty = true;
    if (missing == MissingKey::Warn)
        mode.onMissing = [](std::string_view key) { ExtensionsBase::ExtractDetail::LogMissingKey(key); };
    // The stored readers name kinds as the value kinds are named ("long", "double", "text").
    mode.onWrongKind = [](std::string_view key, Engine::ValueKind stored, Engine::ValueKind found) {
        ExtensionsBase::ExtractDetail::LogWrongKind(key, Engine::ToString(stored), Engine::ToString(found));
    };
    mode.onFound = [](const Engine::ValueDict& input, std::string_view key) {
        // Without this mark, a scope that checks keys would warn about a key that was in fact
        // read.
        if (JsonHelper::Detail::checkingKeys) JsonHelper::MarkKeyRead(&input, key);
    };
    return mode;
}

} // namespace Qorv::StoredFields
