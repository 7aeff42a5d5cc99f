/*
 * Turns a device's raw input into one state per frame for a world: named buttons, named axes,
 * pointer and touches. A hook in the world's input phase calls Update, which reads the device and
 * rebuilds the button and axis maps and the touch list; the getters then answer from those without
 * asking the device again. Press edges, key smoothing and touch movement compare with the previous
 * frame, so Update must run once a frame.
 */
#include "engine/input/InputSystem.h"

#include "engine/World.h"
#include "engine/input/PlatformInputDevice.h"
#include "engine/input/Touch.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace Engine::Input {

namespace {

// The map holds plain pointers and owns nothing; each system is owned by its world's hook and
// removes its own entry when destroyed.
std::unordered_map<const World*, InputSystem*>& Systems() {
    static std::unordered_map<const World*, InputSystem*> systems;
    return systems;
}

// A device's value that is not finite counts as 0.
float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }
glm::vec2 Finite(glm::vec2 value) { return {Finite(value.x), Finite(value.y)}; }

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) return target;
    return current + (target > current ? maxStep : -maxStep);
}

// Of two values the one of larger magnitude; the first on a tie.
float Larger(float a, float b) { return std::abs(b) > std::abs(a) ? b : a; }

} // namespace

InputSystem::InputSystem(World& world) : world(world), device(std::make_shared<PlatformInputDevice>()) {}

// Without this, a later world at the same address would find a pointer to a destroyed system.
InputSystem::~InputSystem() { Systems().erase(&world); }

InputSystem& InputSystem::Of(World& world) {
    auto& systems = Systems();
    if (auto it = systems.find(&world); it != systems.end()) return *it->second;
    std::shared_ptr<InputSystem> owned(new InputSystem(world));
    systems[&world] = owned.get();
    // The hook owns the system, so it lives exactly as long as the world's frame; the input phase
    // comes before every OnFrame, so the whole frame reads one state.
    World* at = &world;
    // Unscaled time keeps key smoothing at the same pace when the world's time is scaled.
    world.AddHook(World::Phase::Input, [owned, at] { owned->Update(at->GetTime().unscaledDeltaTime); });
    return *owned;
}

InputSystem* InputSystem::Current() {
    World* w = World::Current();
    // Asking for the current system creates it if the world has none yet.
    return w ? &Of(*w) : nullptr;
}

void InputSystem::SetDevice(std::shared_ptr<IInputDevice> value) {
    // A null device brings back the platform one, so device can be used without a check elsewhere.
    // The new device has not been told the cursor state, so it is applied again.
    device = value ? std::move(value) : std::make_shared<PlatformInputDevice>();
    device->ApplyCursor(cursorLock, cursorVisible);
}

// New bindings show in the getters from the next Update on; a name that stays bound keeps its held
// state and smoothing.
void InputSystem::SetBindings(InputBindings value) { bindings = std::move(value); }

bool InputSystem::GetButtonDown(std::string_view name) const {
    auto it = buttons.find(name);
    return it != buttons.end() && it->second.down;
}

bool InputSystem::GetButton(std::string_view name) const {
    auto it = buttons.find(name);
    return it != buttons.end() && it->second.held;
}

bool InputSystem::GetButtonUp(std::string_view name) const {
    auto it = buttons.find(name);
    return it != buttons.end() && it->second.up;
}

float InputSystem::GetAxis(std::string_view name) const {
    auto it = axes.find(name);
    return it != axes.end() ? it->second.smoothed : 0.0f;
}

float InputSystem::GetAxisRaw(std::string_view name) const {
    auto it = axes.find(name);
    return it != axes.end() ? it->second.raw : 0.0f;
}

bool InputSystem::HasButton(std::string_view name) const { return buttons.find(name) != buttons.end(); }

bool InputSystem::HasAxis(std::string_view name) const { return axes.find(name) != axes.end(); }

Touch InputSystem::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) return Touch();
    return touches[static_cast<size_t>(index)];
}

void InputSystem::SetCursorLock(CursorLockMode mode) {
    cursorLock = mode;
    device->ApplyCursor(cursorLock, cursorVisible);
}

void InputSystem::SetCursorVisible(bool visible) {
    cursorVisible = visible;
    device->ApplyCursor(cursorLock, cursorVisible);
}

void InputSystem::Update(double unscaledDeltaTime) {
    const float dt =
        std::isfinite(unscaledDeltaTime) && unscaledDeltaTime > 0.0 ? static_cast<float>(unscaledDeltaTime) : 0.0f;
    // The mouse and wheel values must be read before UpdateAxes, which uses them for movement
    // axes.
    mousePosition = Finite(device->PointerPosition());
    mouseDelta = Finite(device->MouseDelta());
    wheelDelta = Finite(device->WheelDelta());
    UpdateButtons();
    UpdateAxes(dt);
    UpdateTouches();
}

void InputSystem::UpdateButtons() {
    std::vector<std::string> names = bindings.ButtonNames();
    for (std::string& name : device->ButtonNames())
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    // The new map is built beside the old one, which still supplies last frame's held state. A
    // name that neither the bindings nor the device gives any more drops out, and its getters
    // return false.
    std::map<std::string, ButtonState, std::less<>> next;
    for (const std::string& name : names) {
        bool held = device->ButtonHeld(name);
        for (const ButtonBinding& binding : bindings.buttons) {
            if (held) break;
            if (binding.name != name) continue;
            for (Platform::KeyCode key : binding.keys) held = held || device->KeyHeld(key);
            for (MouseButton button : binding.mouseButtons) held = held || device->MouseButtonHeld(button);
        }
        const auto before = buttons.find(name);
        const bool wasHeld = before != buttons.end() && before->second.held;
        // Held over four frames as no, yes, yes, no gives down in the second frame and up in the
        // fourth. A second key of the same button pressed meanwhile gives no new down.
        next[name] = ButtonState{held, held && !wasHeld, !held && wasHeld};
    }
    buttons = std::move(next);
}

// Each side counts once however many of its keys are down, so the result is -1, 0 or 1, and
// opposite keys cancel out.
float InputSystem::KeysValue(const AxisBinding& binding) const {
    float value = 0.0f;
    for (Platform::KeyCode key : binding.positive)
        if (device->KeyHeld(key)) {
            value += 1.0f;
            break;
        }
    for (Platform::KeyCode key : binding.negative)
        if (device->KeyHeld(key)) {
            value -= 1.0f;
            break;
        }
    return binding.invert ? -value : value;
}

void InputSystem::UpdateAxes(float dt) {
    std::vector<std::string> names = bindings.AxisNames();
    for (std::string& name : device->AxisNames())
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    std::map<std::string, AxisState, std::less<>> next;
    for (const std::string& name : names) {
        const auto before = axes.find(name);
        AxisState state = before != axes.end() ? before->second : AxisState();
        // The device's value wins over the bindings of that name, even when it is 0.
        if (const std::optional<float> set = device->AxisValue(name)) {
            // A stick or a script gives its value as it stands; key smoothing starts over from it.
            state.raw = state.smoothed = state.keys = Finite(*set);
            next[name] = state;
            continue;
        }
        float keysRaw = 0.0f;
        float movement = 0.0f;
        const AxisBinding* keysBinding = nullptr;
        for (const AxisBinding& binding : bindings.axes) {
            if (binding.name != name) continue;
            const float sensitivity = Finite(binding.sensitivity);
            const float sign = binding.invert ? -1.0f : 1.0f;
            switch (binding.source) {
            case AxisSource::Keys:
                keysRaw = Larger(keysRaw, KeysValue(binding));
                // With several key bindings on one name, the first supplies sensitivity, gravity,
                // snap and dead for the smoothing, while the raw value may come from another.
                if (!keysBinding) keysBinding = &binding;
                break;
            // Movement is already the amount for this frame, so it is not multiplied by dt.
            case AxisSource::MouseX: movement = Larger(movement, sign * mouseDelta.x * sensitivity); break;
            case AxisSource::MouseY: movement = Larger(movement, sign * mouseDelta.y * sensitivity); break;
            case AxisSource::MouseWheel: movement = Larger(movement, sign * wheelDelta.y * sensitivity); break;
            }
        }
        float keysSmoothed = 0.0f;
        if (keysBinding) {
            const float sensitivity = std::max(0.0f, Finite(keysBinding->sensitivity));
            const float gravity = std::max(0.0f, Finite(keysBinding->gravity));
            float current = state.keys;
            if (keysRaw != 0.0f) {
                // A negative product means the direction reversed. From -0.6 with a step of 0.06
                // towards +1, snap gives 0.06 at once; without it the value is -0.54.
                if (keysBinding->snap && current * keysRaw < 0.0f) current = 0.0f;
                current = MoveTowards(current, keysRaw, sensitivity * dt);
            } else {
                current = MoveTowards(current, 0.0f, gravity * dt);
            }
            state.keys = std::clamp(current, -1.0f, 1.0f);
            // The dead zone hides a small value from the reader but state.keys keeps it. Otherwise
            // steps of 0.0006 under a dead of 0.001 would start from 0 each frame and never get
            // through.
            keysSmoothed = std::abs(state.keys) < Finite(keysBinding->dead) ? 0.0f : state.keys;
        } else {
            // Key smoothing starts from 0 if the name gets a key binding later.
            state.keys = 0.0f;
        }
        state.raw = Larger(keysRaw, movement);
        state.smoothed = Larger(keysSmoothed, movement);
        next[name] = state;
    }
    axes = std::move(next);
}

void InputSystem::UpdateTouches() {
    touches.clear();
    // Without multi-touch only the device's first touch is read.
    const int count = multiTouch ? device->TouchCount() : std::min(1, device->TouchCount());
    std::map<int, glm::vec2> positions;
    for (int i = 0; i < count; ++i) {
        const DeviceTouch from = device->GetTouch(i);
        Touch touch;
        touch.fingerId = from.fingerId;
        touch.position = Finite(from.position);
        touch.phase = from.phase;
        const auto last = lastTouchPositions.find(from.fingerId);
        // A finger that has just begun has no movement, even if its id was in use last frame; the
        // old position would show as a jump. A finger going from (100, 100) to (110, 95) gets (10,
        // -5).
        if (from.phase != Platform::TouchPhase::Began && last != lastTouchPositions.end())
            touch.deltaPosition = touch.position - last->second;
        positions[touch.fingerId] = touch.position;
        touches.push_back(touch);
    }
    // Replacing the map forgets fingers that are no longer reported.
    lastTouchPositions = std::move(positions);
}

} // namespace Engine::Input
