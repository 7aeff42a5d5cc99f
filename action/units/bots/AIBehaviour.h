#pragma once

#include "action/units/contracts/AIStatus.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Qorv::BOTS {

class AIActionBase;

/// The actions a brain has filed under one mood, by priority: the smallest key runs first. A new
/// action takes the smallest free key at or above its priority (and keeps it as its priority), so
/// actions of one priority run in the order they were filed, and a key an ended action freed is
/// taken again by the next one filed.
class AIBehaviour {
public:
    explicit AIBehaviour(AIStatus status) : status(status) {}

    void AddAction(std::shared_ptr<AIActionBase> action);
    /// Removes the action from its key (an entry of another action there stays).
    void RemoveAction(const AIActionBase* action);
    void ClearActions();

    /// The action of the smallest key, or nullptr.
    std::shared_ptr<AIActionBase> PriorityAction() const;
    AIStatus Status() const { return status; }
    /// The number of actions filed (0 before the first).
    size_t Count() const { return actions ? actions->size() : 0; }
    /// The keys in order.
    std::map<int, std::shared_ptr<AIActionBase>> Actions() const { return actions ? *actions : decltype(*actions){}; }
    /// "{Behavior for Calmness, Actions: 2}" ("null" before the first action).
    std::string ToString() const;

private:
    AIStatus status;
    std::optional<std::map<int, std::shared_ptr<AIActionBase>>> actions;
};

} // namespace Qorv::BOTS
