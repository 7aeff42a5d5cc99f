/*
 * Converts stored numbers for the field templates and builds the error lines of a read. The
 * templates try ReadWhole or ReadFraction first and turn to Mismatch or ReportError when a value
 * does not fit. Problems are counted in the ReadState that nested visitors share, so the total
 * covers the whole read.
 */
#include "engine/Fields.h"

#include "engine/Log.h"

#include <algorithm>

namespace Engine {

namespace FieldDetail {

// Leaves out untouched on failure; a float or double is refused even when it holds a whole number.
bool ReadWhole(const Value& in, int64_t& out) {
    if (const int64_t* l = in.AsLong()) {
        out = *l;
        return true;
    }
    if (const int32_t* i = in.AsInt()) {
        out = *i;
        return true;
    }
    return false;
}

bool ReadFraction(const Value& in, double& out) {
    if (const double* d = in.AsDouble()) {
        out = *d;
        return true;
    }
    if (const float* f = in.AsFloat()) {
        out = *f;
        return true;
    }
    // JSON has one kind of number: a designer's 2 in a number field means 2.0.
    int64_t whole = 0;
    if (ReadWhole(in, whole)) {
        // Beyond 2^53 this rounds: 9007199254740993 becomes 9007199254740992.
        out = static_cast<double>(whole);
        return true;
    }
    return false;
}

} // namespace FieldDetail

// Only pointers to input and state are kept, so both must outlive the visitor.
FieldVisitor::FieldVisitor(const ValueDict& input, ReadState& state, std::string prefix)
    : input(&input), state(&state), prefix(std::move(prefix)) {}

FieldVisitor::FieldVisitor(ValueDict& output, const FieldIdLookup* ids) : output(&output), ids(ids) {}

std::string FieldVisitor::DescribeSource() const {
    if (!state) return {};
    const FieldSource& source = state->source;
    std::string text = source.file.empty() ? std::string("(in memory)") : source.file;
    text += ":";
    if (!source.objectPath.empty()) text += " object '" + source.objectPath + "'";
    if (!source.owner.empty()) {
        if (!source.objectPath.empty()) text += ",";
        text += " component '" + source.owner + "'";
    }
    return text;
}

void FieldVisitor::ReportError(std::string_view field, std::string_view problem) {
    if (!state) return;
    ++state->errors;
    std::string text = DescribeSource();
    // With no object or owner the source ends in a colon, giving "a.json: field 'x'"; otherwise a
    // comma joins them, as in "a.json: object 'Root', field 'x'".
    if (text.back() != ':') text += ",";
    text += " field '" + std::string(field) + "': " + std::string(problem);
    Log::Error(text);
}

bool FieldVisitor::Mismatch(const std::string& where, std::string_view expected, ValueKind stored,
                            const Value& found) {
    // The callback replaces the log line, but the problem still counts.
    if (state && state->mode && state->mode->onWrongKind) {
        ++state->errors;
        state->mode->onWrongKind(where, stored, found.Kind());
        return false;
    }
    ReportError(where, "expected " + std::string(expected) + ", found " + ToString(found.Kind()));
    return false;
}

void FieldVisitor::ReportUnknownKeys(std::initializer_list<std::string_view> alsoKnown) {
    if (!input) return;
    for (const auto& [key, value] : *input) {
        (void)value;
        // visited is filled by Field, so this must run after DeclareFields or every key looks
        // unknown. Names in a mode's skip list are not added to it.
        if (std::find(visited.begin(), visited.end(), key) != visited.end()) continue;
        if (std::find(alsoKnown.begin(), alsoKnown.end(), key) != alsoKnown.end()) continue;
        ++state->errors;
        std::string text = DescribeSource();
        if (text.back() != ':') text += ":";
        text += " unknown field '" + prefix + key + "'";
        Log::Error(text);
    }
}

void FieldVisitor::WarnUnwritableReference(std::string_view field) {
    Log::Warning("A reference to '" + std::string(field) +
                 "' was written as null: the object is not among the objects being written");
}

} // namespace Engine
