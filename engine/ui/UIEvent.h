#pragma once

#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Value.h"

#include <glm/glm.hpp>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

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

/// Methods that designer files may bind to UI events, by name, for a component class and its
/// subclasses. Each layer registers its own at start-up, next to its component types:
///
///   PersistentMethods::Register<ToggleReactor>("Select", &ToggleReactor::Select);
///
/// A method takes nothing or one bool, int, float, text or 2-vector. Main thread only.
class PersistentMethods {
public:
    /// Registers a method that takes nothing. The same name, class and argument type again does
    /// nothing.
    template <class T>
    static void Register(std::string name, void (T::*method)()) {
        static_assert(std::is_base_of_v<Component, T>, "only methods of components can be bound");
        Entry entry = MakeEntry<T>(std::move(name), nullptr);
        entry.call = [method](Component& c, const void*) { (dynamic_cast<T&>(c).*method)(); };
        Add(std::move(entry));
    }

    /// Registers a method that takes one value.
    template <class T, class A>
    static void Register(std::string name, void (T::*method)(A)) {
        static_assert(std::is_base_of_v<Component, T>, "only methods of components can be bound");
        using P = std::decay_t<A>;
        static_assert(std::is_same_v<P, bool> || std::is_same_v<P, int> || std::is_same_v<P, float> ||
                          std::is_same_v<P, std::string> || std::is_same_v<P, glm::vec2>,
                      "a bound method takes nothing, or a bool, int, float, std::string or glm::vec2");
        Entry entry = MakeEntry<T>(std::move(name), &typeid(P));
        entry.call = [method](Component& c, const void* argument) {
            (dynamic_cast<T&>(c).*method)(*static_cast<const P*>(argument));
        };
        Add(std::move(entry));
    }

    /// Runs one call: eventValue points at the event's value of type eventType (both nullptr for an
    /// event without one). A call that cannot be made (no target, no such component or method, an
    /// argument that does not fit) is an error line naming the event's owner; a method that throws
    /// is logged. A target that was destroyed is skipped silently.
    static void Call(const PersistentCall& call, const void* eventValue, const std::type_info* eventType,
                     const Object* owner);

private:
    struct Entry {
        std::string name;
        // The method's class, tested with dynamic_cast, and its name for error lines.
        bool (*accepts)(Component&) = nullptr;
        const std::type_info* owner = nullptr;
        // Type of the one argument, nullptr when it takes none.
        const std::type_info* parameter = nullptr;
        std::function<void(Component&, const void*)> call;
    };
    template <class T>
    static Entry MakeEntry(std::string name, const std::type_info* parameter) {
        Entry entry;
        entry.name = std::move(name);
        entry.accepts = [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; };
        entry.owner = &typeid(T);
        entry.parameter = parameter;
        return entry;
    }
    static void Add(Entry entry);
    static std::vector<Entry>& Entries();
};

/// An event of a UI control with two tiers of receivers: persistent calls that a designer file
/// binds (PersistentCalls, read and written with the control's fields) and listeners that code adds
/// (AddListener). RemoveAllListeners removes only what code added: the bindings of the file stay.
/// Invoke runs the persistent calls in order, then the listeners in the order they were added. A
/// listener added during an invoke waits for the next one; one removed during it is not called. A
/// receiver that throws is logged and the others still run; a receiver that destroys the event's
/// owner ends the invoke. Takes at most one argument.
template <class... Args>
class UIEvent {
    static_assert(sizeof...(Args) <= 1, "a UI event carries at most one value");

public:
    /// A listener added by code.
    using Listener = std::function<void(Args...)>;

    UIEvent() = default;
    UIEvent(const UIEvent&) = delete;
    UIEvent& operator=(const UIEvent&) = delete;
    ~UIEvent() {
        if (alive) *alive = false;
    }

    /// Names the object log lines about this event are about (the control that owns it).
    void SetOwner(const Object* value) { owner.Reset(const_cast<Object*>(value)); }

    /// Adds a listener at the end; gives its token for RemoveListener (0 for an empty listener).
    CallbackToken AddListener(Listener listener) {
        if (!listener) return 0;
        return listeners.Add(Guarded(std::move(listener)));
    }
    /// Adds a listener at the end and gives the connection that removes it again when it goes
    /// (unconnected for an empty listener).
    [[nodiscard]] Connection Connect(Listener listener) {
        if (!listener) return {};
        return listeners.Connect(Guarded(std::move(listener)));
    }
    /// Removes the listener of a token; false when no listener has it.
    bool RemoveListener(CallbackToken token) { return listeners.Remove(token); }
    /// Removes every listener added by code; the persistent calls stay.
    void RemoveAllListeners() { listeners.Clear(); }
    /// Listeners added by code.
    size_t ListenerCount() const { return listeners.Count(); }

    /// The calls a designer file binds (the control's field).
    std::vector<PersistentCall>& PersistentCalls() { return persistent; }
    const std::vector<PersistentCall>& PersistentCalls() const { return persistent; }

    /// Runs the persistent calls, then the listeners.
    void Invoke(Args... args) {
        if (!persistent.empty()) {
            if (!alive) alive = std::make_shared<bool>(true);
            std::shared_ptr<bool> guard = alive;
            // By position and copied: a call may change the list or end the owner.
            for (size_t i = 0; i < persistent.size(); ++i) {
                const PersistentCall call = persistent[i];
                CallPersistent(call, args...);
                if (!*guard) return;
            }
        }
        listeners.Invoke(args...);
    }

private:
    // The listener as the list holds it: one that throws is logged, and the others still run.
    std::function<void(Args...)> Guarded(Listener listener) const {
        return [listener = std::move(listener), context = owner](Args... args) {
            try {
                listener(args...);
            } catch (...) {
                Log::Error("A listener of a UI event threw: " + DescribeException(std::current_exception()),
                           context.Get());
            }
        };
    }
    void CallPersistent(const PersistentCall& call) { PersistentMethods::Call(call, nullptr, nullptr, owner.Get()); }
    template <class A>
    void CallPersistent(const PersistentCall& call, const A& value) {
        PersistentMethods::Call(call, &value, &typeid(std::decay_t<A>), owner.Get());
    }

    std::vector<PersistentCall> persistent;
    Callbacks<Args...> listeners;
    Ref<Object> owner;
    // Watched by a running invoke, so that it notices when a call destroyed the event.
    std::shared_ptr<bool> alive;
};

} // namespace Engine::UI
