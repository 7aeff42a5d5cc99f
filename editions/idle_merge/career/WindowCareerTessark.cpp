/*
 * Fills the player's career window from records it looks up and then holds. Showing the window
 * takes the records still missing, connects to changes, rebuilds the gold and income rows and
 * opens a tab; hiding it drops the connections. The toggles decide the tab: OpenTab sets them, and
 * UpdateTab reads them back, shows the matching content and calls that tab's fill method. The two
 * rows are destroyed and made anew, while the equipment and award icons are made once, guarded by
 * flags, and then follow their own records.
 */
#include "editions/idle_merge/career/WindowCareerTessark.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IDevelopmentInfo.h"
#include "core/contracts/ILocalization.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "core/types/UIItemType.h"
#include "data/DataLookups.h"
#include "data/contracts/IRank.h"
#include "data/contracts/IRankSystem.h"
#include "data/player/DataBool.h"
#include "data/player/DataCollection.h"
#include "data/player/DataQuest.h"
#include "data/player/DataResource.h"
#include "data/player/DataString.h"
#include "data/player/DataTop.h"
#include "data/reference/ReferenceQuest.h"
#include "data/reference/ReferenceQuestGrade.h"
#include "data/reference/ReferenceQuestGrades.h"
#include "data/reference/ReferenceResource.h"
#include "editions/idle_merge/career/PlayerText.h"
#include "editions/idle_merge/player/DataPermanentBonus.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/popups/PopupParts.h"
#include "engine/Log.h"
#include "ui/UISound.h"

namespace Qorv {

namespace {

void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool show) {
    if (Engine::SceneObject* live = object.Get()) live->SetActive(show);
}

// A toggle that is not assigned counts as off.
bool IsOn(const Engine::Ref<Engine::UI::Toggle>& toggle) {
    const Engine::UI::Toggle* live = toggle.Get();
    return live && live->IsOn();
}

} // namespace

void WindowCareerTessark::DeclareFields(Engine::FieldVisitor& v) {
    Window::DeclareFields(v);
    QORV_FIELD(v, statsToggle);
    QORV_FIELD(v, gloryToggle);
    QORV_FIELD(v, settingsToggle);
    QORV_FIELD(v, ctrStatsElements);
    QORV_FIELD(v, ctrGloryElements);
    QORV_FIELD(v, ctrSettingsElements);
    QORV_FIELD(v, ctrTogglesElements);
    QORV_FIELD(v, txtUserLevel);
    QORV_FIELD(v, txtUserName);
    QORV_FIELD(v, txtUserRankLevel);
    QORV_FIELD(v, rankInformer);
    QORV_FIELD(v, ctrEquipmentsIcons);
    QORV_FIELD(v, permanentBonusesIds);
    QORV_FIELD(v, ctrParamGoldCountView);
    QORV_FIELD(v, ctrParamGoldEarningView);
    QORV_FIELD(v, txtCollectedAmounts);
    QORV_FIELD(v, ctrFirstLevelAwards);
    QORV_FIELD(v, ctrSecondLevelAwards);
    QORV_FIELD(v, ctrThirdLevelAwards);
    QORV_FIELD(v, ctrMainAward);
    QORV_FIELD(v, txtContactsUserName);
    QORV_FIELD(v, txtAppVersion);
    QORV_FIELD(v, ctrFeedbackButtons);
    QORV_FIELD(v, buttonRateUs);
    QORV_FIELD(v, dataTopId);
    QORV_FIELD(v, dataUserNameStringId);
    QORV_FIELD(v, dataUserIdRefId);
    QORV_FIELD(v, dataQuestRewardsId);
    QORV_FIELD(v, dataStringsRateUsId);
    QORV_FIELD(v, soundOnButtonClick);
}

std::string WindowCareerTessark::Description() const { return "[WindowCareerTessark] " + Name(); }

// Integer division fills the rows in order: k = 4 gives row 1 and k = 8 gives row 2, while 9 and
// above go to the main place.
int WindowCareerTessark::AwardRow(size_t k) { return k < 9 ? static_cast<int>(k / 3) : 3; }

void WindowCareerTessark::OnCreated() {
    Window::OnCreated();
    TakeRecords();
}

// Looks up only the references that are still empty, so it can run at creation and again at every
// show without replacing a record already held.
void WindowCareerTessark::TakeRecords() {
    // A window made before the player's records were read takes them when it is shown.
    if (!permanentBonuses) permanentBonuses.Reset(GetDatas<DataCollection>(ReferenceType::PermatentBonuses));
    if (!ratingQuest) ratingQuest.Reset(GetData<DataQuest>(ReferenceType::Quests, dataQuestRewardsId));
    if (!userId) userId.Reset(GetData<DataString>(ReferenceType::Strings, dataUserIdRefId));
    if (!userName) userName.Reset(GetData<DataString>(ReferenceType::Strings, dataUserNameStringId));
    if (!rateUs) rateUs.Reset(GetData<DataBool>(ReferenceType::Bools, dataStringsRateUsId));
    if (!gold) gold.Reset(GetData<DataResource>(ReferenceType::Resources, "resources.gold"));
    if (!slots) slots.Reset(GetDatas<DataSlots>(ReferenceType::Slots));
    if (!top) top.Reset(GetData<DataTop>(ReferenceType::Tops, dataTopId));
}

void WindowCareerTessark::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    // Has to come before Listen, which connects only to records already held.
    TakeRecords();
    Listen();
    // Changes made while the window was hidden were not followed, so both rows are rebuilt on
    // every show.
    UpdateGoldRow();
    UpdateEarningRow();
    // Only the int 2 selects the settings; 1, the value of Glory, opens the stats like a missing
    // int does.
    const bool settings = Popups::Has<int>(parameters, 0) &&
                          ExtensionMethods::Get<int>(parameters, 0) == static_cast<int>(CareerTabType::Settings);
    OpenTab(settings ? CareerTabType::Settings : CareerTabType::Stats);
}

void WindowCareerTessark::AfterHide(const MessageParameters& parameters) {
    Window::AfterHide(parameters);
    Forget();
}

void WindowCareerTessark::Listen() {
    // Clears the old connections first, so that showing the window again without a hide in between
    // starts afresh.
    Forget();
    const Engine::Ref<WindowCareerTessark> self(this);
    // This handler matters only until the equipment icons exist; afterwards CreateEquipmentIcons
    // returns at once.
    if (DataCollection* lines = permanentBonuses.Get())
        bonusesChanges = lines->OnChangedCollection.Connect([self] {
            if (WindowCareerTessark* window = self.Get()) window->CreateEquipmentIcons();
        });
    if (DataResource* purse = gold.Get())
        goldChanges = purse->OnChangedItem.Connect([self] {
            if (WindowCareerTessark* window = self.Get()) window->UpdateGoldRow();
        });
    if (DataSlots* board = slots.Get())
        slotsChanges = board->OnChangedCollection.Connect([self] {
            if (WindowCareerTessark* window = self.Get()) window->UpdateEarningRow();
        });
}

void WindowCareerTessark::Forget() {
    bonusesChanges.Disconnect();
    goldChanges.Disconnect();
    slotsChanges.Disconnect();
}

void WindowCareerTessark::OpenTab(CareerTabType tab) {
    const struct {
        CareerTabType tab;
        Engine::UI::Toggle* toggle;
    } toggles[] = {{CareerTabType::Stats, statsToggle.Get()},
                   {CareerTabType::Glory, gloryToggle.Get()},
                   {CareerTabType::Settings, settingsToggle.Get()}};
    // Set without notifying, because a toggle bound to UpdateTab would otherwise fill a tab while
    // the toggles are only partly switched. The single call below does it once they agree.
    for (const auto& each : toggles)
        if (each.toggle) each.toggle->SetIsOnWithoutNotify(each.tab == tab);
    UpdateTab();
}

void WindowCareerTessark::UpdateTab() {
    // Glory wins when both other toggles are on, and the stats show when neither is. statsToggle
    // itself is not read, so a window with no toggle on still has content.
    SetShown(ctrStatsElements, !IsOn(gloryToggle) && !IsOn(settingsToggle));
    SetShown(ctrGloryElements, IsOn(gloryToggle));
    SetShown(ctrSettingsElements, !IsOn(gloryToggle) && IsOn(settingsToggle));
    if (IsOn(gloryToggle)) {
        shownTab = CareerTabType::Glory;
        UpdateGlory();
    } else if (IsOn(settingsToggle)) {
        shownTab = CareerTabType::Settings;
        UpdateSettings();
    } else {
        shownTab = CareerTabType::Stats;
        UpdateStats();
    }
}

void WindowCareerTessark::OnSoundByClick() {
    // A negative number turns the click sound off.
    if (soundOnButtonClick >= 0) UI::PlaySound(soundOnButtonClick);
}

void WindowCareerTessark::UpdateGoldRow() {
    // The old row goes before the record is tested, so without a gold record no outdated amount
    // stays on screen.
    Popups::DestroyItems(goldRow);
    DataResource* purse = gold.Get();
    if (!purse) return;
    ReferenceResource* designer = purse->Reference();
    Popups::CreateItem(goldRow, UIItemType::ItemParameterView, ctrParamGoldCountView.Get(),
                       {std::string("c_gold_count"),
                        ExtensionMethods::ToFormatNumber(purse->Value()), designer ? designer->Icon() : std::string()},
                       *this, "ctrParamGoldCountView");
}

void WindowCareerTessark::UpdateEarningRow() {
    Popups::DestroyItems(earningRow);
    DataSlots* board = slots.Get();
    if (!board) return;
    DataResource* purse = gold.Get();
    // The income is drawn with the gold's icon. Without a gold record the row is still made, with
    // an empty icon path.
    ReferenceResource* designer = purse ? purse->Reference() : nullptr;
    Popups::CreateItem(earningRow, UIItemType::ItemParameterView, ctrParamGoldEarningView.Get(),
                       {std::string("c_earnng_pc"), ExtensionMethods::ToFormatRate(board->EarningInSecond()),
                        designer ? designer->Icon() : std::string()},
                       *this, "ctrParamGoldEarningView");
}

void WindowCareerTessark::CreateEquipmentIcons() {
    DataCollection* lines = permanentBonuses.Get();
    // The flag is set only once the collection is there, so a call that comes too early leaves the
    // work to a later one.
    if (equipmentMade || !lines) return;
    equipmentMade = true;
    int index = 0;
    for (const std::string& id : permanentBonusesIds) {
        DataPermanentBonus* line = lines->GetItem<DataPermanentBonus>(id);
        // The index numbers the icons in the order of permanentBonusesIds: by default trackEarning
        // gets 0 and unitsDiscount 1. A null line is accepted by the item, which then shows its
        // empty picture.
        Popups::CreateItem(equipmentIcons, UIItemType::ItemEquipmentIcon, ctrEquipmentsIcons.Get(), {line, index++},
                           *this, "ctrEquipmentsIcons");
    }
}

void WindowCareerTessark::UpdateStats() {
    CreateEquipmentIcons();
    if (DataTop* place = top.Get()) {
        // Places count from 0 in the record and from 1 on screen, so place 0 is shown as 1.
        if (Engine::UI::Text* label = txtUserRankLevel.Get())
            label->SetText(ExtensionMethods::ToFormatNumber(place->Place() + 1));
        // The label above is written even for a player who has not entered or has a negative
        // place; the informer is hidden in those cases.
        SetShown(rankInformer, place->Entered() && place->Place() >= 0);
    } else {
        SetShown(rankInformer, false);
    }
    if (Engine::UI::Text* level = txtUserLevel.Get()) {
        IRankSystem* ranks = ExtensionsBase::Exists(StaticType::RankSystem)
                                 ? ExtensionsBase::Instance<IRankSystem>(StaticType::RankSystem)
                                 : nullptr;
        // Without a rank system or a current rank the label keeps its earlier text.
        if (IRank* rank = ranks ? ranks->Current() : nullptr)
            level->SetText(std::to_string(rank->Level()) + " " + ExtensionMethods::Translate("label_level"));
    }
    DataString* name = userName.Get();
    PlayerText::Show(txtUserName.Get(), name ? name->Value() : std::string());
}

void WindowCareerTessark::UpdateSettings() {
    if (Engine::UI::Text* version = txtAppVersion.Get()) {
        auto* info = ExtensionsBase::Exists(StaticType::DevelopmentInfo)
                         ? ExtensionsBase::Instance<IDevelopmentInfo>(StaticType::DevelopmentInfo)
                         : nullptr;
        // The leading space is written even when no version is known, and the same holds for the
        // player id below.
        version->SetText(" " + (info ? info->Version() : std::string()));
    }
    DataString* id = userId.Get();
    PlayerText::Show(txtContactsUserName.Get(), " " + (id ? id->Value() : std::string()));
    const DataBool* rated = rateUs.Get();
    // A missing record counts as not rated, so the player is still asked.
    const bool ask = !(rated && rated->Value());
    if (Engine::UI::Button* button = buttonRateUs.Get()) button->Owner()->SetActive(ask);
    // The feedback buttons also need buttonRateUs to be assigned; without it they stay hidden even
    // for a player who has not rated.
    SetShown(ctrFeedbackButtons, ask && buttonRateUs.Get());
}

void WindowCareerTessark::UpdateGlory() {
    if (awardsMade) return;
    DataQuest* quest = ratingQuest.Get();
    ReferenceQuest* designer = quest ? quest->Quest() : nullptr;
    // Returns before awardsMade is set, so opening the tab again repeats the search for the
    // quest's definition.
    if (!designer) {
        Engine::Log::Warning(Description() + ": there is no rating quest '" + dataQuestRewardsId + "'", this);
        return;
    }
    awardsMade = true;
    ReferenceQuestGrades& grades = designer->Grades();
    if (Engine::UI::Text* collected = txtCollectedAmounts.Get()) {
        // The level comes from the current grade if there is one, else from the quest itself.
        // Level 4 with ten grades ends the text in "4/10".
        const ReferenceQuestGrade* current = quest->CurrentGrade();
        collected->SetText(ExtensionMethods::Translate("c_collected") + " " +
                           std::to_string(current ? current->Level() : quest->Level()) + "/" +
                           std::to_string(grades.Items().size()));
    }
    // This array and the names below run in parallel: AwardRow's result, 0 to 3, indexes both.
    Engine::SceneObject* rows[] = {ctrFirstLevelAwards.Get(), ctrSecondLevelAwards.Get(), ctrThirdLevelAwards.Get(),
                                   ctrMainAward.Get()};
    const char* names[] = {"ctrFirstLevelAwards", "ctrSecondLevelAwards", "ctrThirdLevelAwards", "ctrMainAward"};
    size_t k = 0;
    // The sorted order decides the places: with ten grades the first nine fill the three rows and
    // the tenth is the main award.
    for (const auto& item : grades.ItemsSorted()) {
        auto* grade = dynamic_cast<ReferenceQuestGrade*>(item.get());
        // An item of another type is passed over without advancing k, so it leaves no gap in the
        // rows or the ids.
        if (!grade) continue;
        const int row = AwardRow(k);
        Popups::CreateItem(awardIcons, UIItemType::ItemAwardIcon, rows[row], {quest, grade, static_cast<int>(k)},
                           *this, names[row]);
        ++k;
    }
}

} // namespace Qorv
