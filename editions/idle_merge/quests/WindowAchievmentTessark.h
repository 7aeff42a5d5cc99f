#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/pages/Window.h"

#include <cstdint>
#include <string>

namespace Qorv {

/// A frame of three tabs (quests, boosts, member) whose contents are scene objects. Each tab button
/// opens its tab; the opened tab shows its active image and content, the others their passive
/// images. Every showing opens the member tab.
///
/// Designer fields after Window's: "btnQuests", "btnBoosts", "btnMember"; per tab
/// "imgTab<Name>Active", "imgTab<Name>Passive", "ctr<Name>Elements"; and the scene fields
/// "ctrDailyQuestsPlacer", "ctrAchievmentsPlacer", "ctrBoostItemsPlacer", "ctrLeftGiftPlacer",
/// "ctrMiddleGiftPlacer", "ctrRightGiftPlacer", "btnGetFree" (no behaviour of their own).
class WindowAchievmentTessark : public UI::Window {
public:
    enum class TabType : int32_t { Quests = 0, Boosts = 1, Member = 2 };

    Engine::Ref<Engine::UI::Button> btnQuests;
    Engine::Ref<Engine::UI::Button> btnBoosts;
    Engine::Ref<Engine::UI::Button> btnMember;
    Engine::Ref<Engine::SceneObject> imgTabQuestsActive;
    Engine::Ref<Engine::SceneObject> imgTabQuestsPassive;
    Engine::Ref<Engine::SceneObject> ctrQuestsElements;
    Engine::Ref<Engine::SceneObject> imgTabBoostsActive;
    Engine::Ref<Engine::SceneObject> imgTabBoostsPassive;
    Engine::Ref<Engine::SceneObject> ctrBoostsElements;
    Engine::Ref<Engine::SceneObject> imgTabMemberActive;
    Engine::Ref<Engine::SceneObject> imgTabMemberPassive;
    Engine::Ref<Engine::SceneObject> ctrMemberElements;
    Engine::Ref<Engine::SceneObject> ctrDailyQuestsPlacer;
    Engine::Ref<Engine::SceneObject> ctrAchievmentsPlacer;
    Engine::Ref<Engine::SceneObject> ctrBoostItemsPlacer;
    Engine::Ref<Engine::SceneObject> ctrLeftGiftPlacer;
    Engine::Ref<Engine::SceneObject> ctrMiddleGiftPlacer;
    Engine::Ref<Engine::SceneObject> ctrRightGiftPlacer;
    Engine::Ref<Engine::UI::Button> btnGetFree;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        v.Field("btnQuests", btnQuests);
        v.Field("btnBoosts", btnBoosts);
        v.Field("btnMember", btnMember);
        v.Field("imgTabQuestsActive", imgTabQuestsActive);
        v.Field("imgTabQuestsPassive", imgTabQuestsPassive);
        v.Field("ctrQuestsElements", ctrQuestsElements);
        v.Field("imgTabBoostsActive", imgTabBoostsActive);
        v.Field("imgTabBoostsPassive", imgTabBoostsPassive);
        v.Field("ctrBoostsElements", ctrBoostsElements);
        v.Field("imgTabMemberActive", imgTabMemberActive);
        v.Field("imgTabMemberPassive", imgTabMemberPassive);
        v.Field("ctrMemberElements", ctrMemberElements);
        v.Field("ctrDailyQuestsPlacer", ctrDailyQuestsPlacer);
        v.Field("ctrAchievmentsPlacer", ctrAchievmentsPlacer);
        v.Field("ctrBoostItemsPlacer", ctrBoostItemsPlacer);
        v.Field("ctrLeftGiftPlacer", ctrLeftGiftPlacer);
        v.Field("ctrMiddleGiftPlacer", ctrMiddleGiftPlacer);
        v.Field("ctrRightGiftPlacer", ctrRightGiftPlacer);
        v.Field("btnGetFree", btnGetFree);
    }

    /// "[WindowAchievmentTessark] " + the object's name.
    std::string Description() const override;
    /// The base after-show, then the member tab.
    void AfterShow(const MessageParameters& parameters) override;
    /// Opens tab: its active image and content shown, its passive image hidden; the reverse for the
    /// two others.
    void SetActiveTab(TabType tab);
    void OnQuestsTabClick() { SetActiveTab(TabType::Quests); }
    void OnBoostsTabClick() { SetActiveTab(TabType::Boosts); }
    void OnMemberTabClick() { SetActiveTab(TabType::Member); }
    /// The tab opened last.
    TabType ActiveTab() const { return activeTab; }

protected:
    /// Binds the tab buttons (no press tween).
    void OnCreated() override;

private:
    TabType activeTab = TabType::Member;
};

} // namespace Qorv
