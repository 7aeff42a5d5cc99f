/*
 * Rebuilds the weapon bar from a list of stack slots, either the service's own on the first show
 * or the one a message brings. Each rebuild drops all cells and lights the first new one, so no
 * cell is kept or updated in place. The current cell is held by reference and is replaced together
 * with the row.
 */
#include "editions/shooter/battle/windows/WindowBattleStack.h"

#include "action/weapons/contracts/IEntitiesContainer.h"
#include "core/contracts/ISceneManager.h"
#include "data/contracts/IWeaponEntity.h"
#include "editions/shooter/ShooterService.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv::UI {

std::string WindowBattleStack::Description() const { return "[WindowBattleStack] " + Owner()->Name(); }

void WindowBattleStack::OnStarted() {
    Window::OnStarted();
    Show(true, {});
}

void WindowBattleStack::AfterShow(const MessageParameters& parameters) {
    // The first show fills the bar and does not reach the base step; later ones run only the base
    // step and keep the cells.
    if (shownOnce) {
        Window::AfterShow(parameters);
        return;
    }
    // Set before the lookup, so a missing stack service is not tried again on later shows.
    shownOnce = true;
    auto* stack = ShooterService<IStackController>(Qorv::StaticType::StackController);
    if (stack) Build(stack->NormaliseStack(), true);
}

void WindowBattleStack::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    Window::Reaction(message, parameters);
    if (message != Qorv::Message::StackWeaponTaken) return;
    auto* scenes = ShooterService<ISceneManager>(Qorv::StaticType::SceneManager);
    if (!scenes || !scenes->InBattle()) return;
    Build(ExtensionMethods::Get<std::vector<StackItem>>(parameters, 0), false);
    Engine::Log::Info("[WindowBattleStack] refresh elements " + std::to_string(items.Count()), this);
}

void WindowBattleStack::Build(const std::vector<StackItem>& stack, bool fullCharge) {
    items.Clear();
    // Cleared with the cells, so that an empty stack leaves CurrentItem() null.
    currentItem.Reset();
    auto* entities = ShooterService<IEntitiesContainer>(Qorv::StaticType::Entities);
    Engine::SceneObject* root = parent.Get() ? parent.Get()->Owner() : Owner();
    // Weapon ids 7, 12, -1, 9 give two cells, numbered 1 and 2; the 9 behind the gap is not
    // reached.
    for (size_t i = 0; i < stack.size() && stack[i].weaponId != -1; ++i) {
        IWeaponEntity* weapon = entities ? entities->GetWeaponByID(stack[i].weaponId) : nullptr;
        // An id the database does not know still gets a cell, with a null weapon, so the numbers
        // keep matching the slots.
        items.Create(UIItemType::ItemStackElement, root,
                     {weapon, std::to_string(i + 1), fullCharge ? 1.0f : stack[i].weaponCharge});
    }
    IItemStackElement* first = Items().empty() ? nullptr : Items().front();
    if (!first) return;
    currentItem.Reset(dynamic_cast<Engine::Object*>(first));
    first->On(true);
}

std::vector<IItemStackElement*> WindowBattleStack::Items() const {
    std::vector<IItemStackElement*> out;
    for (IUIItem* item : items.Items())
        if (auto* cell = dynamic_cast<IItemStackElement*>(item)) out.push_back(cell);
    return out;
}

IItemStackElement* WindowBattleStack::CurrentItem() const { return dynamic_cast<IItemStackElement*>(currentItem.Get()); }

} // namespace Qorv::UI
