#pragma once

#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace Qorv {

class IAnalitycs;
class IPayer;
class IUI;
class IVibrationSystem;

/// Base of every scene behaviour of the system, with lazily cached services. A getter looks its
/// service up while none is cached (so one that is absent is asked for again at the next read)
/// and keeps a found one; the cache is a weak handle, so a service that is destroyed is looked up
/// anew instead of touched.
class SceneBehaviourBase : public Engine::Behaviour {
public:
    ~SceneBehaviourBase() override = default;

    /// The vibration service (StaticType::VibrationSystem), or nullptr.
    IVibrationSystem* VibrationSystem();
    /// The profile service (StaticType::ProfileCommon, looked up as IProfileCommon), or nullptr.
    IPayer* Payer();
    /// The analytics service (StaticType::Analitycs), or nullptr.
    IAnalitycs* Analitycs();
    /// The UI service (StaticType::UI), or nullptr.
    IUI* UI();

protected:
    /// The cached-getter step: the cached service while it lives, else a new lookup of T under
    /// type (kept when found).
    template <class T, class Held = T>
    static Held* Cached(Engine::Ref<Held>& cache, Qorv::StaticType type) {
        if (Held* cached = cache.Get()) return cached;
        Held* found = ExtensionsBase::Instance<T>(type);
        cache.Reset(found);
        // A service that is not an engine object cannot be watched; it is still handed out.
        return found;
    }

private:
    Engine::Ref<IVibrationSystem> vibrationSystem;
    Engine::Ref<IPayer> payer;
    Engine::Ref<IAnalitycs> analitycs;
    Engine::Ref<IUI> ui;
};

} // namespace Qorv
