/*
 * Feeds a unit's controller from the first touch: each frame with a touch checks its phase,
 * latches controls, then passes the finger's movement on.
 */
#include "action/units/InputMono.h"

#include "action/units/contracts/IUnitController.h"
#include "engine/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Touch.h"

namespace Qorv {

// Looks the controller up on the same object and keeps it; a miss is not remembered, so the next
// call searches again.
IUnitController* InputMono::Controller() {
    if (IUnitController* cached = pController.Get()) return cached;
    IUnitController* found = Owner() ? Owner()->GetComponent<IUnitController>() : nullptr;
    pController.Reset(found);
    return found;
}

void InputMono::OnFrame() {
    Engine::Input::InputSystem* input = Engine::Input::InputSystem::Current();
    if (!input || input->TouchCount() == 0) return;
    const Engine::Input::Touch touch = input->GetTouch(0);
    if (touch.phase == Engine::Platform::TouchPhase::Began || touch.phase == Engine::Platform::TouchPhase::Ended)
        controls = true;
    if (!controls) return;
    if (IUnitController* controller = Controller()) controller->SetAxis(touch.deltaPosition.x, touch.deltaPosition.y);
}

} // namespace Qorv
