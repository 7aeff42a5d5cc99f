#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/PersistentCall.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine::UI {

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

} // namespace Engine::UI
