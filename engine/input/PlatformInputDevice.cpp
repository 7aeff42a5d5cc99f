/*
 * Answers every query by forwarding it to the current platform's FrameInput, and hands cursor
 * changes to the platform itself. The device keeps no state of its own, so an answer is whatever
 * that FrameInput holds at the moment of the call.
 */
#include "engine/input/PlatformInputDevice.h"

#include "engine/platform/Platform.h"

namespace Engine::Input {

namespace {

// Looked up anew on each call instead of being kept, so a change of the current platform shows in
// the next query.
Platform::FrameInput& Frame() { return Platform::Platform::Current().Input(); }

} // namespace

bool PlatformInputDevice::KeyHeld(Platform::KeyCode key) const {
    // A press and release between two frames still counts as down for the one frame.
    return Frame().GetKey(key) || Frame().GetKeyDown(key);
}

bool PlatformInputDevice::MouseButtonHeld(MouseButton button) const {
    UI::PointerButton pointer = UI::PointerButton::Left;
    switch (button) {
    case MouseButton::Left: pointer = UI::PointerButton::Left; break;
    case MouseButton::Right: pointer = UI::PointerButton::Right; break;
    case MouseButton::Middle: pointer = UI::PointerButton::Middle; break;
    }
    return Frame().MouseHeld(pointer);
}

glm::vec2 PlatformInputDevice::MouseDelta() const { return Frame().MouseDelta(); }

glm::vec2 PlatformInputDevice::WheelDelta() const { return Frame().WheelDelta(); }

glm::vec2 PlatformInputDevice::PointerPosition() const { return Frame().PointerPosition(); }

int PlatformInputDevice::TouchCount() const { return Frame().TouchCount(); }

DeviceTouch PlatformInputDevice::GetTouch(int index) const {
    const Platform::Touch touch = Frame().GetTouch(index);
    // The values are passed by position, so their order here has to match DeviceTouch's.
    return DeviceTouch{touch.fingerId, touch.position, touch.phase};
}

void PlatformInputDevice::ApplyCursor(CursorLockMode mode, bool visible) {
    Platform::Platform::Current().ApplyCursor(mode, visible);
}

} // namespace Engine::Input
