/*
 * Polls the key each frame and touches the animator only in the frame it goes down; KeyCode::None
 * returns before any input is read.
 */
#include "ui/behaviours/SetAnimBoolOnKeyPress.h"

#include "engine/platform/Platform.h"

namespace Qorv::UI {

void SetAnimBoolOnKeyPress::OnFrame() {
    if (keyCode == Engine::Platform::KeyCode::None) return;
    if (!Engine::Platform::Platform::Current().Input().GetKeyDown(keyCode)) return;
    Engine::Animator* animator = anim.Get();
    if (!animator) return;
    animator->SetKeepAnimatorStateOnDisable(true);
    animator->SetBool(boolName, boolValue);
}

} // namespace Qorv::UI
