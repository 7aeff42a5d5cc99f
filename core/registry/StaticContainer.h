#pragma once

#include "core/registry/IStatic.h"
#include "core/registry/StaticType.h"

namespace Qorv {

/// The process-wide registry of services, one entry per StaticType. Created at its first use and
/// never cleared. A service that is an engine object is watched: once destroyed, its entry reads
/// as absent even if it never unregistered. Main thread only.
class StaticContainer {
public:
    /// With a service, replaces or adds the entry of type; with nullptr, removes the entry of type
    /// whatever service it holds (nothing when there is none).
    static void Set(Qorv::StaticType type, IStatic* service);
    /// The entry of type, or nullptr.
    static IStatic* Get(Qorv::StaticType type);
    /// The entry of type as a T; nullptr when there is none, and, with the information line
    /// "Static with type {name} not initialized! Fix IT!", when the entry is not a T.
    template <class T>
    static T* Get(Qorv::StaticType type) {
        IStatic* service = Get(type);
        if (!service) return nullptr;
        if (T* typed = dynamic_cast<T*>(service)) return typed;
        LogWrongType(type);
        return nullptr;
    }

private:
    static void LogWrongType(Qorv::StaticType type);
};

} // namespace Qorv
