/*
 * Keeps one process-wide table of component types and answers lookups in it by name or by the type
 * of a live component. Register hands each entry to Add, which refuses conflicts, so the linear
 * scans in the other functions can stop at the first match.
 */
#include "engine/ComponentRegistry.h"

#include "engine/Log.h"

namespace Engine {

// Built on the first call, so registrations made during static initialisation find the list ready.
std::vector<ComponentRegistry::Entry>& ComponentRegistry::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

bool ComponentRegistry::Add(Entry entry) {
    if (entry.name.empty()) {
        Log::Error("A component type cannot be registered without a name");
        return false;
    }
    for (const Entry& existing : Entries()) {
        const bool sameName = existing.name == entry.name;
        const bool sameType = existing.type == entry.type;
        if (sameName && sameType) return true;
        if (sameName) {
            Log::Error("Component type name '" + entry.name + "' is already registered for another type");
            return false;
        }
        // The names differ here. A second name for one type would leave NameOf able to give only
        // the first.
        if (sameType) {
            Log::Error("Component type '" + entry.name + "' is already registered as '" + existing.name + "'");
            return false;
        }
    }
    Entries().push_back(std::move(entry));
    return true;
}

bool ComponentRegistry::IsRegistered(std::string_view name) {
    for (const Entry& entry : Entries())
        if (entry.name == name) return true;
    return false;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    for (const Entry& entry : Entries())
        if (entry.name == name) return entry.create();
    Log::Error("Unknown component type '" + std::string(name) + "'");
    return nullptr;
}

// typeid sees the dynamic type, so an unregistered subclass of a registered type gives nullptr.
// The pointer aims into the table and may dangle once a later Add grows it.
const std::string* ComponentRegistry::NameOf(const Component& component) {
    const std::type_index type(typeid(component));
    for (const Entry& entry : Entries())
        if (entry.type == type) return &entry.name;
    return nullptr;
}

bool ComponentRegistry::VisitFields(Component& component, FieldVisitor& visitor) {
    const std::type_index type(typeid(component));
    for (const Entry& entry : Entries()) {
        if (entry.type != type) continue;
        // Null when the type has no DeclareFields.
        if (entry.visit) entry.visit(component, visitor);
        return true;
    }
    return false;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    out.reserve(Entries().size());
    for (const Entry& entry : Entries()) out.push_back(entry.name);
    return out;
}

} // namespace Engine
