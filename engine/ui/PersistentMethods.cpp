/*
 * Keeps one table of component methods by name and runs the calls that designer files bind to UI
 * events. Call resolves the target, walks its components and, for each, the entries in
 * registration order; the first entry whose name, class and parameter fit ends the search. A fixed
 * argument goes through CallWithArgument, which picks the reader from the entry's runtime type;
 * otherwise the event's value pointer is handed on as it is.
 */
#include "engine/ui/PersistentMethods.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

#include <cmath>
#include <limits>

namespace Engine::UI {

namespace {

// Fixed arguments of a designer file, read exactly as the method takes them: a whole number is
// not a float, nor the reverse.
bool ReadArgument(const Value& in, bool& out) {
    if (const bool* b = in.AsBool()) {
        out = *b;
        return true;
    }
    return false;
}

bool ReadArgument(const Value& in, int& out) {
    int64_t n = 0;
    // The range is tested in 64 bits before the cast, so 3000000000 is refused instead of
    // wrapping.
    if (!FieldDetail::ReadWhole(in, n) || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(n);
    return true;
}

bool ReadArgument(const Value& in, float& out) {
    double d = 0.0;
    // Tested as a double, because casting a value beyond float's range, such as 1e39, is
    // undefined.
    if (!FieldDetail::ReadFraction(in, d) || !std::isfinite(d) ||
        std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        return false;
    out = static_cast<float>(d);
    return true;
}

bool ReadArgument(const Value& in, std::string& out) {
    if (const std::string* text = in.AsText()) {
        out = *text;
        return true;
    }
    return false;
}

bool ReadArgument(const Value& in, glm::vec2& out) {
    const ValueList* list = in.AsList();
    if (!list || list->size() != 2) return false;
    // out.x may be set already when the second number fails; CallWith then drops the whole value.
    return ReadArgument((*list)[0], out.x) && ReadArgument((*list)[1], out.y);
}

// Reads the fixed argument as the parameter type and calls; false when it does not fit.
template <class P>
bool CallWith(const std::function<void(Component&, const void*)>& call, Component& component, const Value& argument) {
    // The value lives in this frame, so the pointer the method's wrapper gets is valid only during
    // the call.
    P value{};
    if (!ReadArgument(argument, value)) return false;
    call(component, &value);
    return true;
}

// The type must match the entry's exactly, since the stored wrapper casts the untyped pointer to
// its parameter type without a check.
bool CallWithArgument(const std::function<void(Component&, const void*)>& call, const std::type_info& parameter,
                      Component& component, const Value& argument) {
    if (parameter == typeid(bool)) return CallWith<bool>(call, component, argument);
    if (parameter == typeid(int)) return CallWith<int>(call, component, argument);
    if (parameter == typeid(float)) return CallWith<float>(call, component, argument);
    if (parameter == typeid(std::string)) return CallWith<std::string>(call, component, argument);
    if (parameter == typeid(glm::vec2)) return CallWith<glm::vec2>(call, component, argument);
    return false;
}

std::string Describe(const PersistentCall& call) {
    std::string text = "'" + call.method + "'";
    if (!call.component.empty()) text += " of component '" + call.component + "'";
    return text;
}

} // namespace

// Built on first use, so registration works even from static initialisers of other files.
std::vector<PersistentMethods::Entry>& PersistentMethods::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

// Types are compared by value, as one type may have several type_info addresses. Overloads with
// different parameters stay separate entries.
void PersistentMethods::Add(Entry entry) {
    for (const Entry& e : Entries())
        if (e.name == entry.name && *e.owner == *entry.owner &&
            (e.parameter == entry.parameter || (e.parameter && entry.parameter && *e.parameter == *entry.parameter)))
            return;
    Entries().push_back(std::move(entry));
}

void PersistentMethods::Call(const PersistentCall& call, const void* eventValue, const std::type_info* eventType,
                             const Object* owner) {
    SceneObject* target = call.target.Get();
    if (!target) {
        // A bound object that is gone is skipped like any destroyed object; an unbound one is a
        // designer error.
        if (!call.target.Expired())
            Log::Error("A UI event's call " + Describe(call) + " names no target object", owner);
        return;
    }
    if (call.method.empty()) {
        Log::Error("A UI event's call on '" + target->Path() + "' names no method", owner);
        return;
    }
    const bool fixed = !call.argument.IsNull();
    // Tells a method that exists but takes something else from one that is not there, for the
    // error at the end.
    bool methodSeen = false;
    for (Component* component : target->Components()) {
        if (!call.component.empty()) {
            const std::string* name = ComponentRegistry::NameOf(*component);
            // A component without a registered name cannot match a named call.
            if (!name || *name != call.component) continue;
        }
        for (const Entry& entry : Entries()) {
            if (entry.name != call.method || !entry.accepts(*component)) continue;
            methodSeen = true;
            const bool takesEventValue = entry.parameter && eventType && *entry.parameter == *eventType;
            // With a fixed argument only methods without a parameter are passed over here; a wrong
            // type is reported below. Without one, a bool event skips a method taking an int but
            // accepts one taking a bool or nothing.
            if (fixed ? !entry.parameter : (entry.parameter && !takesEventValue)) continue;
            try {
                if (!fixed) {
                    entry.call(*component, entry.parameter ? eventValue : nullptr);
                } else if (!CallWithArgument(entry.call, *entry.parameter, *component, call.argument)) {
                    Log::Error("A UI event's call " + Describe(call) + " on '" + target->Path() +
                                   "' has an argument the method does not take (" + ToString(call.argument.Kind()) +
                                   ")",
                               owner);
                }
            } catch (...) {
                Log::Error("A UI event's call " + Describe(call) + " on '" + target->Path() +
                               "' threw: " + DescribeException(std::current_exception()),
                           owner);
            }
            // At most one method is tried per call, even when it threw or refused its argument.
            return;
        }
    }
    if (methodSeen)
        Log::Error("A UI event's call " + Describe(call) + " on '" + target->Path() +
                       "': the method does not take what the call gives",
                   owner);
    else
        Log::Error("A UI event's call " + Describe(call) + ": '" + target->Path() + "' has no component with that method",
                   owner);
}

} // namespace Engine::UI
