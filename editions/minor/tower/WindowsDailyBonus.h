#pragma once

#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/items/IUIItem.h"
#include "ui/pages/Window.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Qorv {

class DataLong;
class DataRewardCounter;
class DataRoulette;
class ReferenceRewardWeight;

/// The seven-day daily bonus: six day boxes with the coin rewards of the reward cycle dailyDataId
/// and a seventh with a prize of the roulette rouletteId, aimed at a skin not owned yet. The
/// player collects once per calendar day; consecutive days walk through the seven, a missed day
/// starts again at day 1. The vertical or horizontal layout follows the screen.
///
/// "longs.daily" holds the day index (0 to 6), "longs.daily.days" the local date of the last
/// collection as a count of days since 1970-01-01, so a gap is counted in days across any turn of
/// the year. The coins go through the coins receiver; the day counts as collected (index, date
/// and the cycle's position move on) once the last coin is paid, so a quit meanwhile loses
/// nothing.
///
/// Designer fields after Window's: "collectButtonV", "collectButtonH", "verticalItemsPlacer",
/// "verticalViewPort", "horizontalItemPlacer", "horizontalViewPort", "extrabonusHeaderCaptionV",
/// "extrabonusIconV", "extraCurrentMarkV", "extrabonusHeaderCaptionH", "extrabonusIconH",
/// "extraCurrentMarkH", "dailyLongsId" ("longs.daily"), "dailyDatesBeforeId" ("longs.daily.days"),
/// "dailyDataId" ("rewards.daily"), "rouletteId" ("roulettes.main").
class WindowsDailyBonus : public UI::Window {
public:
    Engine::Ref<Engine::UI::Button> collectButtonV;
    Engine::Ref<Engine::UI::Button> collectButtonH;
    std::vector<Engine::Ref<Engine::SceneObject>> verticalItemsPlacer;
    Engine::Ref<Engine::SceneObject> verticalViewPort;
    std::vector<Engine::Ref<Engine::SceneObject>> horizontalItemPlacer;
    Engine::Ref<Engine::SceneObject> horizontalViewPort;
    Engine::Ref<Engine::UI::Text> extrabonusHeaderCaptionV;
    Engine::Ref<Engine::UI::Image> extrabonusIconV;
    Engine::Ref<Engine::SceneObject> extraCurrentMarkV;
    Engine::Ref<Engine::UI::Text> extrabonusHeaderCaptionH;
    Engine::Ref<Engine::UI::Image> extrabonusIconH;
    Engine::Ref<Engine::SceneObject> extraCurrentMarkH;
    std::string dailyLongsId = "longs.daily";
    std::string dailyDatesBeforeId = "longs.daily.days";
    std::string dailyDataId = "rewards.daily";
    std::string rouletteId = "roulettes.main";

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, collectButtonV);
        QORV_FIELD(v, collectButtonH);
        QORV_FIELD(v, verticalItemsPlacer);
        QORV_FIELD(v, verticalViewPort);
        QORV_FIELD(v, horizontalItemPlacer);
        QORV_FIELD(v, horizontalViewPort);
        QORV_FIELD(v, extrabonusHeaderCaptionV);
        QORV_FIELD(v, extrabonusIconV);
        QORV_FIELD(v, extraCurrentMarkV);
        QORV_FIELD(v, extrabonusHeaderCaptionH);
        QORV_FIELD(v, extrabonusIconH);
        QORV_FIELD(v, extraCurrentMarkH);
        QORV_FIELD(v, dailyLongsId);
        QORV_FIELD(v, dailyDatesBeforeId);
        QORV_FIELD(v, dailyDataId);
        QORV_FIELD(v, rouletteId);
    }

    /// Days from the stored collection date to today's (local calendar); above 0: today's bonus
    /// is open.
    static int64_t DaysSince(int64_t storedDate);

    std::string Description() const override { return "[WindowsDailyBonus] " + Name(); }
    void AfterShow(const MessageParameters& parameters) override;
    /// Once the profile has loaded: the day-7 prize is drawn and UpdateDaily goes to the router.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Collects today's bonus (see the class).
    void OnCollectClick();
    /// Shows the days and the buttons; a gap of more than one day starts the week again.
    void UpdateData();

    bool IsHorizontal() const { return isHorizontal; }
    /// The day-7 prize.
    ReferenceRewardWeight* CurrentReward() const { return currentReward.get(); }
    const std::vector<Engine::Ref<UI::IUIItem>>& ItemsV() const { return itemsV; }
    const std::vector<Engine::Ref<UI::IUIItem>>& ItemsH() const { return itemsH; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    void StartUp();
    void Lookups();
    void SetButtonsInteractable(bool value);
    void MakeItems(std::vector<Engine::Ref<UI::IUIItem>>& items,
                   const std::vector<Engine::Ref<Engine::SceneObject>>& placers, const char* field);
    // The day counts as collected: the cycle, the index and the date move on.
    void Collected();

    Engine::Ref<DataRewardCounter> dataDaily;
    Engine::Ref<DataLong> dailyCurrent;
    Engine::Ref<DataLong> dailyDaysBefore;
    Engine::Ref<DataRoulette> dataRoulette;
    std::shared_ptr<ReferenceRewardWeight> currentReward;
    std::vector<Engine::Ref<UI::IUIItem>> itemsV;
    std::vector<Engine::Ref<UI::IUIItem>> itemsH;
    bool isHorizontal = false;
    bool started = false;
    bool collecting = false;
};

} // namespace Qorv
