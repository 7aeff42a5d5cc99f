#pragma once

// The board and the track screens of the base UI part on a 1080 x 1920 canvas, headless, over the
// board screen's world (see BoardScreenFixture.h). Every ship sails at speed 1 and earns 2 x its
// level gold a second, and a speed bonus the test sets multiplies the speed. Sailing time is clock
// time: the tests sail with Wait, whose frames move the clock with them.

#include "tests/editions/idle_merge/board/BoardScreenFixture.h"

#include "data/player/Data.h"
#include "data/settings/SettingName.h"
#include "editions/idle_merge/ISummaryInfo.h"
#include "editions/idle_merge/player/DataBonusInfo.h"
#include "editions/idle_merge/player/DataBonusSummary.h"
#include "editions/idle_merge/track/ItemSpawnTessarks.h"
#include "editions/idle_merge/track/ItemUnitSpawnTessarks.h"
#include "editions/idle_merge/track/ItemWayTessarks.h"
#include "editions/idle_merge/track/PanelSpawns.h"
#include "editions/idle_merge/track/PanelTrack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace QorvTrackTest {

using namespace QorvBoardTest;

/// The speed bonus: one summary for SettingName::Speed whose only factor the test sets.
class SpeedBonus : public StaticBehaviour, public ISummaryInfo {
public:
    /// The factor: a player record whose bonus for every setting is Bonus(); set with a new
    /// revision, as a record's setter sets a field.
    class Factor : public Data {
    public:
        float GetBonus(SettingName) const override { return bonus; }
        float Bonus() const { return bonus; }
        void SetBonus(float value) {
            bonus = value;
            Revise();
        }

    private:
        float bonus = 0.0f;
    };

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::SummaryInfo; }
    DataBonusSummary* GetSummary(SettingName settingName) override {
        return settingName == SettingName::Speed ? summary.get() : nullptr;
    }

    std::shared_ptr<DataBonusSummary> summary = std::make_shared<DataBonusSummary>(SettingName::Speed);
};

class TrackScreen : public BoardScreen {
protected:
    /// The ships' speed and the earning of a level-1 ship, per second.
    static constexpr float ShipSpeed = 1.0f;
    static constexpr double Level1Earning = 2.0;

    void SetUp() override {
        BoardScreen::SetUp();
        for (int64_t level = 1; level <= TopLevel; ++level) {
            Qorv::Settings* settings = designerUnits.UnitOfLevel(level)->Settings();
            settings->Item(SettingName::Speed)->current = ShipSpeed;
            settings->Item(SettingName::Earning)->current = static_cast<float>(Level1Earning) * static_cast<float>(level);
        }
        speedBonus = world.CreateObject("Summaries")->AddComponent<SpeedBonus>();
        factor = QorvPriceTest::AddRecord<SpeedBonus::Factor>(bonuses, "bonuses.speed");
        speedBonus->summary->AddBonus(std::make_shared<DataBonusInfo>("bonuses.speed", ReferenceType::PermatentBonuses));
    }

    /// The board (as BoardScreen::Open) with a lane count, then the track screen, started. Ships
    /// placed Sailing are on the track when it is built.
    void OpenTrack(const std::vector<Holds>& board, int64_t lanes = 2) {
        Open(board);
        if (lanes != slots.Spawns()) slots.IncrementSpawns(lanes - slots.Spawns());
        track = Engine::SceneLoader::Instantiate(world, "UI/Parts/Base/Track.json", canvas);
        ASSERT_NE(track, nullptr);
        Step();
        panelTrack = track->GetComponentInChildren<PanelTrack>();
        panelSpawns = track->GetComponentInChildren<PanelSpawns>();
        ASSERT_NE(panelTrack.Get(), nullptr);
        ASSERT_NE(panelSpawns.Get(), nullptr);
    }

    /// Frames, the clock moving with each, until the UI heard Message::Earnings `count` times in
    /// all (at most `seconds`).
    bool SailUntilEarnings(size_t count, double seconds = 60.0) {
        for (double t = 0.0; t < seconds && Heard(Message::Earnings) < count; t += Frame) Wait(Frame);
        return Heard(Message::Earnings) >= count;
    }

    /// The drop point of the track, a lane and an indicator, on the screen.
    glm::vec2 TrackPoint() { return Centre(panelTrack->TutorialArrow()); }
    glm::vec2 LanePoint(size_t lane) { return Centre(panelTrack->Ways().at(lane)->Owner()); }
    glm::vec2 IndicatorPoint(size_t indicator) { return Centre(panelSpawns->Spawns().at(indicator)->Owner()); }

    /// The sailing ship of the slot at a board position, or nullptr.
    ItemUnitSpawnTessarks* ShipOf(size_t position) { return panelTrack->Unit(&Slot(position)); }
    /// The lane a ship sails on, or -1.
    int LaneOf(const ItemUnitSpawnTessarks* ship) {
        const auto lanes = panelTrack->Ways();
        for (size_t i = 0; i < lanes.size(); ++i)
            if (ship && lanes[i]->Unit() == ship) return static_cast<int>(i);
        return -1;
    }
    float LaneAlpha(size_t lane) { return panelTrack->Ways().at(lane)->canvasGroup->Alpha(); }
    /// Which indicators are on, in order.
    std::vector<bool> Indicators() {
        std::vector<bool> on;
        for (ItemSpawnTessarks* indicator : panelSpawns->Spawns()) on.push_back(indicator->IsOn());
        return on;
    }
    std::string InfoText() { return panelSpawns->info->GetText(); }
    double Gold() { return gold->Value(); }

    SpeedBonus* speedBonus = nullptr;
    SpeedBonus::Factor* factor = nullptr;
    SceneObject* track = nullptr;
    Engine::Ref<PanelTrack> panelTrack;
    Engine::Ref<PanelSpawns> panelSpawns;
};

} // namespace QorvTrackTest
