#pragma once

#include "engine/animation/StateMachineBehaviour.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

/// The state behaviour types by name, as controller files name them.
class StateMachineBehaviourRegistry {
public:
    /// Registers T under name; registering a name again replaces nothing and answers false.
    template <class T>
    static bool Register(std::string name) {
        static_assert(std::is_base_of_v<StateMachineBehaviour, T>, "only state behaviours can be registered");
        return Add(std::move(name), [] { return std::unique_ptr<StateMachineBehaviour>(std::make_unique<T>()); });
    }
    static bool IsRegistered(std::string_view name);
    /// A new behaviour of the type registered under name, or nullptr.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name);

private:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    static bool Add(std::string name, Factory factory);
};

} // namespace Engine
