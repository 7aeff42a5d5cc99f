#include "core/registry/StaticContainer.h"

#include "engine/Log.h"
#include "engine/Object.h"

#include <memory>
#include <unordered_map>

namespace Qorv {

namespace {

struct Entry {
    IStatic* service = nullptr;
    // Life cell of a service that is an engine object; empty for any other service.
    std::shared_ptr<Engine::Object*> life;

    IStatic* Live() const { return (!life || *life) ? service : nullptr; }
};

std::unordered_map<int32_t, Entry>& Entries() {
    // Never destroyed: services may unregister from destructors that run during process exit.
    static auto* entries = new std::unordered_map<int32_t, Entry>();
    return *entries;
}

} // namespace

void StaticContainer::Set(Qorv::StaticType type, IStatic* service) {
    auto& entries = Entries();
    const auto key = static_cast<int32_t>(type);
    if (!service) {
        entries.erase(key);
        return;
    }
    Entry entry{service, {}};
    if (const auto* object = dynamic_cast<const Engine::Object*>(service)) entry.life = object->LifeCell();
    entries[key] = std::move(entry);
}

IStatic* StaticContainer::Get(Qorv::StaticType type) {
    auto& entries = Entries();
    const auto it = entries.find(static_cast<int32_t>(type));
    if (it == entries.end()) return nullptr;
    IStatic* service = it->second.Live();
    if (!service) entries.erase(it);
    return service;
}

void StaticContainer::LogWrongType(Qorv::StaticType type) {
    Engine::Log::Info("Static with type " + ToString(type) + " not initialized! Fix IT!");
}

} // namespace Qorv
