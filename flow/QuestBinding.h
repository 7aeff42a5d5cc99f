#pragma once

#include "engine/Callbacks.h"
#include "engine/Connection.h"
#include "engine/Object.h"
#include "engine/Ref.h"

#include <functional>

namespace Qorv {

/// The one handler a quest keeps in the callback list of what it watches (a player record's change
/// callback, the ships' merge event). Binding again first removes the earlier handler, so a quest
/// initialised twice still counts each change once; the handler leaves the list when the quest's
/// binding goes (its connection does it), and a list whose owner is gone is never touched.
class QuestBinding {
public:
    QuestBinding() = default;
    QuestBinding(const QuestBinding&) = delete;
    QuestBinding& operator=(const QuestBinding&) = delete;

    /// Adds the handler to the list, which belongs to owner.
    void Bind(Engine::Object& owner, Engine::Callbacks<>& list, std::function<void()> handler) {
        connection = list.Connect(std::move(handler));
        source.Reset(&owner);
    }
    /// Takes the handler out of its list, when the list still exists.
    void Unbind() {
        connection.Disconnect();
        source.Reset();
    }
    /// The owner of the bound list as a T; nullptr when unbound, gone or of another class.
    template <class T>
    T* Source() const {
        return dynamic_cast<T*>(source.Get());
    }

private:
    Engine::Ref<Engine::Object> source;
    Engine::Connection connection;
};

} // namespace Qorv
