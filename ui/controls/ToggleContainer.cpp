/*
 * Keeps one toggle of a set selected, stored and announced. At start ReInit wires each toggle's
 * reactor to this container and Load restores the stored index. From then on a toggle going on
 * calls its reactor, which calls Select; that updates current, stores it through Save and sends it
 * through SelectToggle.
 */
#include "ui/controls/ToggleContainer.h"

#include "core/text/ColoredDebug.h"
#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "data/profile/SaveInt.h"
#include "data/profile/Saves.h"
#include "engine/SceneObject.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/controls/ToggleReactor.h"

#include <algorithm>
#include <variant>

namespace Qorv::UI {

std::string ToggleContainer::Description() const { return "[ToggleContainer] " + Name(); }

void ToggleContainer::SetDescription(const std::string& value) {
    if (Engine::SceneObject* object = Owner()) object->SetName(value);
}

void ToggleContainer::Reaction(Qorv::Message, const MessageParameters&) {}

void ToggleContainer::OnStarted() {
    // Joined before ReInit, because restoring the selection already announces it.
    JoinUI(this);
    ReInit();
}

void ToggleContainer::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this); }

void ToggleContainer::ReInit() {
    // Filled only once: a later ReInit keeps this list, so children added since are not picked up.
    if (toggles.empty())
        for (Engine::UI::Toggle* found : Owner()->GetComponentsInChildren<Engine::UI::Toggle>())
            toggles.emplace_back(found);
    Engine::UI::ToggleGroup* group = Owner()->GetComponent<Engine::UI::ToggleGroup>();
    for (size_t i = 0; i < toggles.size(); ++i) {
        Engine::UI::Toggle* toggle = toggles[i].Get();
        // A toggle that is gone is skipped but keeps its place, so the indices of the others don't
        // shift.
        if (!toggle) continue;
        // Without a group here, a group the template gave the toggle stays.
        if (group) toggle->SetGroup(group);
        if (auto* reactor = toggle->Owner()->GetComponent<ToggleReactor>()) {
            reactor->SetContainer(this);
            reactor->SetIndex(static_cast<int>(i));
        }
    }
    // Must come last: switching a toggle on goes through its reactor, which needs its container
    // and index by then.
    Load();
}

std::shared_ptr<SaveParameter> ToggleContainer::Parameter() {
    if (!parameter) parameter = std::make_shared<SaveInt>(saveKey, 0);
    return parameter;
}

void ToggleContainer::Load() {
    if (toggles.empty()) return;
    const SaveValue stored = Saves::Get(Parameter());
    const int32_t* index = std::get_if<int32_t>(&stored);
    const int last = static_cast<int>(toggles.size()) - 1;
    // With 3 toggles a stored 5 becomes 2 and a stored -1 becomes 0; a stored value of another
    // type counts as 0.
    current = std::clamp(index ? *index : 0, 0, last);
    Engine::UI::Toggle* toggle = toggles[static_cast<size_t>(current)].Get();
    if (!toggle) {
        Engine::Log::Error(Description() + ": the toggle " + std::to_string(current) + " is gone", this);
        return;
    }
    // A toggle that is already on has no change to report to its reactor, so Select is called
    // directly.
    if (toggle->IsOn())
        Select(current);
    else
        toggle->SetIsOn(true); // its reactor selects it
}

void ToggleContainer::Select(int index) {
    if (toggles.empty()) {
        ColoredDebug::Log(Name() + " [set toggles to array]", this, std::vector<std::string>{"red"});
        return;
    }
    // Held to the toggles there are at both ends: a bound index below 0 must not read before them.
    const int i = std::clamp(index, 0, static_cast<int>(toggles.size()) - 1);
    const Engine::UI::Toggle* toggle = toggles[static_cast<size_t>(i)].Get();
    // If current is 1 and toggle 2 is off, Select(2) stores and announces 1.
    if (toggle && toggle->IsOn()) current = i;
    Save();
    SelectToggle(current);
}

void ToggleContainer::Save() {
    if (!parameter) parameter = std::make_shared<SaveInt>(saveKey, current);
    parameter->SetValue(static_cast<int32_t>(current));
    Saves::Set(parameter);
}

void ToggleContainer::SelectToggle(int index) { Event(message, MessageParameters(index)); }

} // namespace Qorv::UI
