/*
 * Collects the tabs below the window at start and switches between them on a tab's click message.
 * The base window handles each call first; the tab lists filled in OnStarted are what Reaction
 * later works from.
 */
#include "ui/options/WindowSettings.h"

#include "engine/SceneObject.h"

namespace Qorv::UI {

std::string WindowSettings::Description() const { return "[WindowSettings] " + Name(); }

void WindowSettings::OnStarted() {
    Window::OnStarted();
    settingGroupContainer.clear();
    settingGroups.clear();
    for (ISettingGroup* group : Owner()->GetComponentsInChildren<ISettingGroup>(true)) {
        settingGroupContainer.emplace_back(group);
        // The first tab of a group is kept, so with two Sound tabs a click on either one shows the
        // first.
        if (group->Type() != OptionsGroupType::Empty && !settingGroups.count(group->Type()))
            settingGroups[group->Type()] = Engine::Ref<ISettingGroup>(group);
    }
}

void WindowSettings::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    Window::Reaction(message, parameters);
    if (message != Qorv::Message::SettingsGroupClick) return;
    ISettingGroup* clicked = ExtensionMethods::Get<ISettingGroup*>(parameters, 0);
    if (!clicked) return;
    // Hiding all tabs first means at most one of them is visible after the switch.
    for (const Engine::Ref<ISettingGroup>& group : settingGroupContainer)
        if (ISettingGroup* live = group.Get()) live->Show(false);
    const auto shown = settingGroups.find(clicked->Type());
    if (shown == settingGroups.end()) return;
    if (ISettingGroup* group = shown->second.Get()) group->Show(true);
}

void WindowSettings::Show(bool show, const MessageParameters& parameters) {
    Window::Show(show, parameters);
    if (Engine::SceneObject* object = Owner()) object->SetAsLastSibling();
}

} // namespace Qorv::UI
