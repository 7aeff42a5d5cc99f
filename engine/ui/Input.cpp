/*
 * Holds the program's current input and pointer source as two unowned pointers, each getter
 * falling back to the headless object while its pointer is null.
 */
#include "engine/ui/Input.h"

namespace Engine::UI {

namespace {
IInput* installedInput = nullptr;
IPointerSource* installedPointers = nullptr;
} // namespace

IInput& Input::Current() { return installedInput ? *installedInput : Headless(); }

void Input::SetCurrent(IInput* input) { installedInput = input; }

IPointerSource& Input::Pointers() { return installedPointers ? *installedPointers : Headless(); }

void Input::SetPointers(IPointerSource* source) { installedPointers = source; }

HeadlessInput& Input::Headless() {
    // Built on first use; one object serves both fallbacks.
    static HeadlessInput input;
    return input;
}

} // namespace Engine::UI
