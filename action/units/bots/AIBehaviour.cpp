/*
 * Keeps a mood's actions in a map created by the first filing, with each action's priority
 * doubling as its key.
 */
#include "action/units/bots/AIBehaviour.h"

#include "action/units/bots/AIActionBase.h"

namespace Qorv::BOTS {

// With keys 0, 1 and 3 taken, priority 0 becomes 2. RemoveAction searches by that value, so it
// must not change while filed.
void AIBehaviour::AddAction(std::shared_ptr<AIActionBase> action) {
    if (!action) return;
    if (!actions) actions.emplace();
    while (actions->contains(action->priority)) ++action->priority;
    actions->emplace(action->priority, std::move(action));
}

void AIBehaviour::RemoveAction(const AIActionBase* action) {
    if (!actions || !action) return;
    auto it = actions->find(action->priority);
    if (it != actions->end() && it->second.get() == action) actions->erase(it);
}

void AIBehaviour::ClearActions() {
    if (actions) actions->clear();
}

// The returned shared_ptr keeps the action alive even if it removes itself while running.
std::shared_ptr<AIActionBase> AIBehaviour::PriorityAction() const {
    if (!actions || actions->empty()) return nullptr;
    return actions->begin()->second;
}

std::string AIBehaviour::ToString() const {
    return "{Behavior for " + Qorv::ToString(status) + ", Actions: " +
           (actions ? std::to_string(actions->size()) : std::string("null")) + "}";
}

} // namespace Qorv::BOTS
