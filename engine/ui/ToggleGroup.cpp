/*
 * Holds the list of toggles that joined a group and switches them so that at most one stays on.
 * Toggles enter and leave through RegisterToggle and UnregisterToggle, and NotifyToggleOn switches
 * off the others. EnsureValidState repairs the whole list when the group is enabled and when it
 * starts. Switching can run change events that alter the list, so those loops walk a copy.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/Log.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Engine::UI {

namespace {

// Switches a toggle off, with or without its change event.
void SwitchOff(Toggle& toggle, bool sendCallback) {
    if (sendCallback) toggle.SetIsOn(false);
    else toggle.SetIsOnWithoutNotify(false);
}

} // namespace

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    if (std::find(toggles.begin(), toggles.end(), &toggle) == toggles.end()) {
        Log::Error("ToggleGroup: the toggle '" + toggle.Owner()->Path() + "' is not in this group", this);
        return;
    }
    // A copy: change events may make toggles join or leave.
    const std::vector<Ref<Toggle>> others = toggles;
    for (const auto& ref : others) {
        Toggle* other = ref.Get();
        if (other && other != &toggle) SwitchOff(*other, sendCallback);
    }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // Entries whose toggle is gone are dropped first; a toggle listed already keeps its place,
    // which decides who counts as first.
    std::erase_if(toggles, [](const Ref<Toggle>& t) { return !t; });
    if (std::find(toggles.begin(), toggles.end(), &toggle) == toggles.end()) toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (const auto& ref : toggles)
        if (Toggle* t = ref.Get()) out.push_back(t);
    return out;
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles())
        if (t->IsOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (const auto& ref : toggles)
        if (Toggle* t = ref.Get(); t && t->IsOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    Ref<ToggleGroup> self(this);
    const bool allowed = allowSwitchOff;
    // Lifted for the loop, since a group that forbids switching off would keep its last toggle on.
    allowSwitchOff = true;
    const std::vector<Ref<Toggle>> all = toggles;
    for (const auto& ref : all)
        if (Toggle* t = ref.Get()) SwitchOff(*t, sendCallback);
    // A change event may have destroyed the group, so the flag is written back only while it
    // exists.
    if (self) allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    const std::vector<Ref<Toggle>> all = toggles;
    if (!allowSwitchOff && !AnyTogglesOn()) {
        for (const auto& ref : all)
            if (Toggle* t = ref.Get()) {
                t->SetIsOn(true);
                break;
            }
    }
    // Looked up after the step above, whose events may have switched toggles. With A off and B and
    // C on, B stays and C goes off.
    Ref<Toggle> first(GetFirstActiveToggle());
    for (const auto& ref : all)
        if (Toggle* t = ref.Get(); t && t != first.Get() && t->IsOn()) t->SetIsOn(false);
}

void ToggleGroup::OnEnabled() { EnsureValidState(); }

void ToggleGroup::OnStarted() { EnsureValidState(); }

} // namespace Engine::UI
