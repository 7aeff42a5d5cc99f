#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Value.h"

#include <string>

namespace Engine::UI {

/// One call a designer file binds to a UI event (a button's click, a toggle's change): a method,
/// registered by name with PersistentMethods, of a component of an object of the same file.
///
///   "onClick": [{"target": {"ref": 4}, "component": "ToggleReactor", "method": "Select"}]
///
/// Without an argument the method gets the event's own value (the toggle's bool, the slider's
/// float) when it takes one of that type, or nothing when it takes nothing. With an argument the
/// method takes that fixed value instead: a bool, a whole number (int), a number with a fraction
/// (float), a text, or a list of two numbers (a 2-vector).
struct PersistentCall {
    /// The object whose component is called.
    Ref<SceneObject> target;
    /// Registered type name of the component; empty: the first component of the target that has
    /// a method of that name fitting the event.
    std::string component;
    /// The method's registered name.
    std::string method;
    /// A fixed argument, or null.
    Value argument;

    /// Designer fields: target, component, method, argument.
    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, target);
        QORV_FIELD(v, component);
        QORV_FIELD(v, method);
        QORV_FIELD(v, argument);
    }
};

} // namespace Engine::UI
