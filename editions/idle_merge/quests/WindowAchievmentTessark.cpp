/*
 * Switches a window between three tabs by showing and hiding scene objects. Button taps and each
 * showing all go through SetActiveTab, which records the open tab and sets the objects of all
 * three tabs again, so the result does not depend on which tab was open before.
 */
#include "editions/idle_merge/quests/WindowAchievmentTessark.h"

namespace Qorv {

namespace {

// A designer field left empty, or whose object is gone, is skipped, so a layout may lack some of
// the images.
void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool show) {
    if (Engine::SceneObject* live = object.Get()) live->SetActive(show);
}

} // namespace

std::string WindowAchievmentTessark::Description() const { return "[WindowAchievmentTessark] " + Name(); }

void WindowAchievmentTessark::OnCreated() {
    Window::OnCreated();
    const Engine::Ref<WindowAchievmentTessark> self(this);
    const auto bind = [&self](Engine::UI::Button* button, TabType tab) {
        if (!button) return;
        // The listener keeps its own copies of the reference and the tab, because it outlives this
        // function and its local variables.
        button->OnClick().AddListener([self, tab] {
            if (WindowAchievmentTessark* window = self.Get()) window->SetActiveTab(tab);
        });
    };
    bind(btnQuests.Get(), TabType::Quests);
    bind(btnBoosts.Get(), TabType::Boosts);
    bind(btnMember.Get(), TabType::Member);
}

void WindowAchievmentTessark::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    SetActiveTab(TabType::Member);
}

void WindowAchievmentTessark::SetActiveTab(TabType tab) {
    activeTab = tab;
    // The table holds references to the window's own fields, not copies; it is used only within
    // this call.
    const struct {
        TabType tab;
        const Engine::Ref<Engine::SceneObject>& active;
        const Engine::Ref<Engine::SceneObject>& passive;
        const Engine::Ref<Engine::SceneObject>& content;
    } tabs[] = {
        {TabType::Quests, imgTabQuestsActive, imgTabQuestsPassive, ctrQuestsElements},
        {TabType::Boosts, imgTabBoostsActive, imgTabBoostsPassive, ctrBoostsElements},
        {TabType::Member, imgTabMemberActive, imgTabMemberPassive, ctrMemberElements},
    };
    for (const auto& each : tabs) {
        // Opening Boosts, for instance, shows its active image and content and hides its passive
        // image, while Quests and Member get the reverse.
        const bool open = each.tab == tab;
        SetShown(each.active, open);
        SetShown(each.content, open);
        SetShown(each.passive, !open);
    }
}

} // namespace Qorv
