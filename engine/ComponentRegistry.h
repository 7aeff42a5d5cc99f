#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine {

/// Component types by the name data files give them ("DestroyByTimer"). A type is registered
/// once, at start-up; its designer fields are those its DeclareFields names (a type without
/// DeclareFields has none). Main thread only.
class ComponentRegistry {
public:
    /// Registers T under name. Registering the same type under the same name again does nothing;
    /// a name or a type already registered otherwise is refused with an error line (false).
    template <class T>
    static bool Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        static_assert(std::is_default_constructible_v<T>, "registered components are built from data");
        Entry entry;
        entry.name = std::move(name);
        entry.type = std::type_index(typeid(T));
        entry.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        if constexpr (DeclaresFields<T>)
            entry.visit = [](Component& component, FieldVisitor& visitor) {
                static_cast<T&>(component).DeclareFields(visitor);
            };
        return Add(std::move(entry));
    }

    /// True when a type is registered under name.
    static bool IsRegistered(std::string_view name);
    /// A new component of the type registered under name, or nullptr (with an error line).
    static std::unique_ptr<Component> Create(std::string_view name);
    /// The name the component's own type is registered under, or nullptr.
    static const std::string* NameOf(const Component& component);
    /// Runs the declaration of the component's type on the visitor; false when its type is not
    /// registered. A registered type without fields visits nothing.
    static bool VisitFields(Component& component, FieldVisitor& visitor);
    /// Registered names in registration order.
    static std::vector<std::string> Names();

private:
    struct Entry {
        std::string name;
        std::type_index type = std::type_index(typeid(void));
        std::unique_ptr<Component> (*create)() = nullptr;
        void (*visit)(Component&, FieldVisitor&) = nullptr;
    };
    static bool Add(Entry entry);
    static std::vector<Entry>& Entries();
};

} // namespace Engine
