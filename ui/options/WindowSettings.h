#pragma once

#include "core/contracts/IOptions.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "engine/Ref.h"
#include "ui/options/ISettingGroup.h"
#include "ui/pages/Window.h"

#include <map>
#include <string>
#include <vector>

namespace Qorv::UI {

/// The settings window: one tab (SettingGroup) per option group among its children. On
/// SettingsGroupClick [tab] it hides every tab and shows the one of the clicked tab's group.
/// Each show or hide ends with the window in front of its siblings.
///
/// Designer fields: those of Window.
class WindowSettings : public Window {
public:
    /// "[WindowSettings] " + the object's name.
    std::string Description() const override;
    /// The window's own handling (SetPage), then the tab switch.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// The window's show or hide, then to the front of its siblings.
    void Show(bool show, const MessageParameters& parameters) override;

    /// Every tab found among its children when it started, hidden ones included.
    const std::vector<Engine::Ref<ISettingGroup>>& SettingGroupContainer() const { return settingGroupContainer; }
    /// The first tab of each group (tabs of group Empty left out).
    const std::map<OptionsGroupType, Engine::Ref<ISettingGroup>>& SettingGroups() const { return settingGroups; }

protected:
    /// The window's start, then the tabs are collected.
    void OnStarted() override;

private:
    std::vector<Engine::Ref<ISettingGroup>> settingGroupContainer;
    std::map<OptionsGroupType, Engine::Ref<ISettingGroup>> settingGroups;
};

} // namespace Qorv::UI
