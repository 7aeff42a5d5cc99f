#pragma once

#include "data/contracts/IStackController.h"
#include "editions/shooter/ItemRows.h"
#include "editions/shooter/battle/windows/IItemStackElement.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/pages/Window.h"

#include <string>
#include <vector>

namespace Qorv::UI {

/// The battle weapon stack bar: one ItemStackElement cell per weapon of the battle stack, up to the
/// first empty slot, under `parent`; the first cell is the current one and is on. It shows itself
/// when it starts; its first show makes the cells from the stack service (full charge), and each
/// Message::StackWeaponTaken [..., vector<StackItem> battle stack] heard in a battle makes them
/// again from the list given, with each slot's charge. Outside a battle the list is ignored.
///
/// Designer fields after the window's: "parent". Give "senders" the stack controller (its
/// announcements do not pass the router).
class WindowBattleStack : public Window {
public:
    Engine::Ref<Engine::UI::RectTransform> parent;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, parent);
    }

    std::string Description() const override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    void AfterShow(const MessageParameters& parameters) override;

    /// The cells shown, in stack order.
    std::vector<IItemStackElement*> Items() const;
    /// The current cell, or nullptr.
    IItemStackElement* CurrentItem() const;

protected:
    void OnStarted() override;

private:
    /// Destroys the cells and makes one per slot of stack up to its first empty one.
    void Build(const std::vector<StackItem>& stack, bool fullCharge);

    ItemRows items;
    Engine::Ref<Engine::Object> currentItem;
    bool shownOnce = false;
};

} // namespace Qorv::UI
