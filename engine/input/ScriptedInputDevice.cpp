/*
 * Keeps hand-set input in containers and reads it back unchanged; nothing here advances with
 * frames. A released button keeps its entry while a cleared axis loses its own, so ButtonNames()
 * still lists the first and AxisNames() drops the second.
 */
#include "engine/input/ScriptedInputDevice.h"

namespace Engine::Input {

void ScriptedInputDevice::Press(const std::string& name) { named[name] = true; }

void ScriptedInputDevice::Release(const std::string& name) {
    // A name that was never pressed is not added, so releasing it does not make it a known button.
    if (auto it = named.find(name); it != named.end()) it->second = false;
}

void ScriptedInputDevice::SetAxis(const std::string& name, float value) { axisValues[name] = value; }

void ScriptedInputDevice::ClearAxis(const std::string& name) { axisValues.erase(name); }

DeviceTouch ScriptedInputDevice::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) return DeviceTouch();
    return touches[static_cast<size_t>(index)];
}

std::vector<std::string> ScriptedInputDevice::ButtonNames() const {
    std::vector<std::string> names;
    for (const auto& [name, held] : named) names.push_back(name);
    return names;
}

bool ScriptedInputDevice::ButtonHeld(std::string_view name) const {
    auto it = named.find(name);
    return it != named.end() && it->second;
}

std::vector<std::string> ScriptedInputDevice::AxisNames() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : axisValues) names.push_back(name);
    return names;
}

std::optional<float> ScriptedInputDevice::AxisValue(std::string_view name) const {
    auto it = axisValues.find(name);
    // An empty optional tells an axis that is not set from one set to 0.
    if (it == axisValues.end()) return std::nullopt;
    return it->second;
}

void ScriptedInputDevice::ApplyCursor(CursorLockMode mode, bool visible) {
    appliedLock = mode;
    appliedVisible = visible;
    // Counts repeats too, even when mode and visibility are the same as before.
    ++cursorApplications;
}

} // namespace Engine::Input
