#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/items/IUIItem.h"
#include "ui/pages/Window.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Qorv {

class DataBool;
class DataCollection;
class DataQuest;
class DataResource;
class DataSlots;
class DataString;
class DataTop;

/// The player's record (page Career) in three tabs. Stats: the gold and the income per second
/// (parameter rows rebuilt on every change while shown), the icons of the upgrade lines of
/// permanentBonusesIds (made once), the earnings leaderboard place, the rank level and the user
/// name. Glory: the rating quest's awards, three rows of three and the rest in the main place
/// (made once). Settings: the version, the player id and, until the player has rated the game,
/// the rate-us and feedback buttons.
///
/// The page's payload: an int 2 opens the settings tab, anything else the stats tab. The toggles
/// choose the tab shown afterwards (UpdateTab bound to their changes).
///
/// Designer fields after Window's: the toggles "statsToggle", "gloryToggle", "settingsToggle";
/// the contents "ctrStatsElements", "ctrGloryElements", "ctrSettingsElements",
/// "ctrTogglesElements"; stats "txtUserLevel", "txtUserName", "txtUserRankLevel", "rankInformer",
/// "ctrEquipmentsIcons", "permanentBonusesIds", "ctrParamGoldCountView",
/// "ctrParamGoldEarningView"; glory "txtCollectedAmounts", "ctrFirstLevelAwards",
/// "ctrSecondLevelAwards", "ctrThirdLevelAwards", "ctrMainAward"; settings "txtContactsUserName",
/// "txtAppVersion", "ctrFeedbackButtons", "buttonRateUs"; record ids "dataTopId"
/// ("tops.earnings"), "dataUserNameStringId" ("strings.login"), "dataUserIdRefId"
/// ("strings.playerId"), "dataQuestRewardsId" ("quests.rating001"), "dataStringsRateUsId"
/// ("bools.rateUs"); "soundOnButtonClick" (12).
class WindowCareerTessark : public UI::Window {
public:
    enum class CareerTabType : int32_t { Stats = 0, Glory = 1, Settings = 2 };

    Engine::Ref<Engine::UI::Toggle> statsToggle;
    Engine::Ref<Engine::UI::Toggle> gloryToggle;
    Engine::Ref<Engine::UI::Toggle> settingsToggle;
    Engine::Ref<Engine::SceneObject> ctrStatsElements;
    Engine::Ref<Engine::SceneObject> ctrGloryElements;
    Engine::Ref<Engine::SceneObject> ctrSettingsElements;
    Engine::Ref<Engine::SceneObject> ctrTogglesElements;
    Engine::Ref<Engine::UI::Text> txtUserLevel;
    Engine::Ref<Engine::UI::Text> txtUserName;
    Engine::Ref<Engine::UI::Text> txtUserRankLevel;
    Engine::Ref<Engine::SceneObject> rankInformer;
    Engine::Ref<Engine::SceneObject> ctrEquipmentsIcons;
    std::vector<std::string> permanentBonusesIds{"permanentBonuses.trackEarning", "permanentBonuses.unitsDiscount"};
    Engine::Ref<Engine::SceneObject> ctrParamGoldCountView;
    Engine::Ref<Engine::SceneObject> ctrParamGoldEarningView;
    Engine::Ref<Engine::UI::Text> txtCollectedAmounts;
    Engine::Ref<Engine::SceneObject> ctrFirstLevelAwards;
    Engine::Ref<Engine::SceneObject> ctrSecondLevelAwards;
    Engine::Ref<Engine::SceneObject> ctrThirdLevelAwards;
    Engine::Ref<Engine::SceneObject> ctrMainAward;
    Engine::Ref<Engine::UI::Text> txtContactsUserName;
    Engine::Ref<Engine::UI::Text> txtAppVersion;
    Engine::Ref<Engine::SceneObject> ctrFeedbackButtons;
    Engine::Ref<Engine::UI::Button> buttonRateUs;
    std::string dataTopId = "tops.earnings";
    std::string dataUserNameStringId = "strings.login";
    std::string dataUserIdRefId = "strings.playerId";
    std::string dataQuestRewardsId = "quests.rating001";
    std::string dataStringsRateUsId = "bools.rateUs";
    int soundOnButtonClick = 12;

    void DeclareFields(Engine::FieldVisitor& v);

    /// "[WindowCareerTessark] " + the object's name.
    std::string Description() const override;
    /// The base after-show; follows the upgrade lines, the gold and the board; the two rows; the
    /// tab of the payload; the tab whose toggle is on filled.
    void AfterShow(const MessageParameters& parameters) override;
    /// The base after-hide; stops following.
    void AfterHide(const MessageParameters& parameters) override;

    /// Opens a tab: its toggle on, the others off, then UpdateTab.
    void OpenTab(CareerTabType tab);
    /// Each tab's content follows its toggle; the tab shown is filled (glory, else settings, else
    /// stats).
    void UpdateTab();
    /// Plays soundOnButtonClick (when it is 0 or more).
    void OnSoundByClick();

    void UpdateStats();
    void UpdateGlory();
    void UpdateSettings();
    void UpdateGoldRow();
    void UpdateEarningRow();
    void CreateEquipmentIcons();

    /// The tab filled last.
    CareerTabType ShownTab() const { return shownTab; }
    /// Which award row the k-th grade (from 0) of the rating quest goes in: 0, 1, 2 for the three
    /// rows of three, 3 for the main place.
    static int AwardRow(size_t k);

protected:
    void OnCreated() override;

private:
    void TakeRecords();
    void Listen();
    void Forget();

    Engine::Ref<DataResource> gold;
    Engine::Ref<DataSlots> slots;
    Engine::Ref<DataString> userName;
    Engine::Ref<DataString> userId;
    Engine::Ref<DataBool> rateUs;
    Engine::Ref<DataQuest> ratingQuest;
    Engine::Ref<DataTop> top;
    Engine::Ref<DataCollection> permanentBonuses;
    Engine::Connection goldChanges;
    Engine::Connection slotsChanges;
    Engine::Connection bonusesChanges;
    std::vector<Engine::Ref<UI::IUIItem>> goldRow;
    std::vector<Engine::Ref<UI::IUIItem>> earningRow;
    std::vector<Engine::Ref<UI::IUIItem>> equipmentIcons;
    std::vector<Engine::Ref<UI::IUIItem>> awardIcons;
    bool equipmentMade = false;
    bool awardsMade = false;
    CareerTabType shownTab = CareerTabType::Stats;
};

} // namespace Qorv
