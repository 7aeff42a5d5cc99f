/*
 * Keeps one process-wide table from type name to factory; Add fills it and Create calls the
 * factory found, giving the caller a new, separately owned instance.
 */
#include "engine/animation/StateMachineBehaviourRegistry.h"

#include <map>

namespace Engine {

namespace {

// Built on first call, so registration during static initialization works; std::less<> allows
// lookup by string_view without a temporary string.
std::map<std::string, std::function<std::unique_ptr<StateMachineBehaviour>()>, std::less<>>& Factories() {
    static std::map<std::string, std::function<std::unique_ptr<StateMachineBehaviour>()>, std::less<>> factories;
    return factories;
}

} // namespace

bool StateMachineBehaviourRegistry::Add(std::string name, Factory factory) {
    return Factories().emplace(std::move(name), std::move(factory)).second;
}

bool StateMachineBehaviourRegistry::IsRegistered(std::string_view name) {
    return Factories().find(name) != Factories().end();
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviourRegistry::Create(std::string_view name) {
    auto it = Factories().find(name);
    return it == Factories().end() ? nullptr : it->second();
}

} // namespace Engine
