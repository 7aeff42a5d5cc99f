#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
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
        QORV_FIELD(v, btnQuests);
        QORV_FIELD(v, btnBoosts);
        QORV_FIELD(v, btnMember);
        QORV_FIELD(v, imgTabQuestsActive);
        QORV_FIELD(v, imgTabQuestsPassive);
        QORV_FIELD(v, ctrQuestsElements);
        QORV_FIELD(v, imgTabBoostsActive);
        QORV_FIELD(v, imgTabBoostsPassive);
        QORV_FIELD(v, ctrBoostsElements);
        QORV_FIELD(v, imgTabMemberActive);
        QORV_FIELD(v, imgTabMemberPassive);
        QORV_FIELD(v, ctrMemberElements);
        QORV_FIELD(v, ctrDailyQuestsPlacer);
        QORV_FIELD(v, ctrAchievmentsPlacer);
        QORV_FIELD(v, ctrBoostItemsPlacer);
        QORV_FIELD(v, ctrLeftGiftPlacer);
        QORV_FIELD(v, ctrMiddleGiftPlacer);
        QORV_FIELD(v, ctrRightGiftPlacer);
        QORV_FIELD(v, btnGetFree);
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
