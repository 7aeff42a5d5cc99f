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
#include "engine/ui/PersistentCall.h"
#include "engine/ui/PersistentMethods.h"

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
