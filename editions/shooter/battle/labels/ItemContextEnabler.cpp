/*
 * Switches a list of weapon buttons on and off together. Check gathers the list itself when it is
 * empty, and OnStarted calls Check(false), so the first search comes at the start at the latest.
 */
#include "editions/shooter/battle/labels/ItemContextEnabler.h"

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Qorv::UI {

void ItemContextEnabler::Check(bool value) {
    // Once filled, the list is kept: buttons made later are not added, and those since destroyed
    // are skipped by the null test below.
    if (buttons.empty()) {
        if (Engine::World* world = GetWorld())
            for (Engine::SceneObject* root : world->Roots()) {
                for (ButtonContext* button : root->GetComponentsInChildren<ButtonContext>(true))
                    buttons.emplace_back(button);
            }
    }
    for (const Engine::Ref<ButtonContext>& button : buttons)
        if (ButtonContext* own = button.Get()) own->Owner()->SetActive(value);
}

void ItemContextEnabler::OnStarted() { Check(false); }

} // namespace Qorv::UI
