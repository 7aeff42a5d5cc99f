#pragma once

// The board screen with its HUD, as the base UI part builds them, headless on a 1080 x 1920
// canvas: the board fixture's world (tests/editions/idle_merge/board/BoardScreenFixture.h) with
// ships that cost gold, level settings that choose the quick-buy ship, the speed and earning
// boosts with the bonus summaries they feed, the random-bonus feature (level 3), the events queue
// and a localization that knows the HUD's keys.

#include "tests/editions/idle_merge/board/BoardScreenFixture.h"
#include "tests/ui/WidgetsFixture.h"

#include "core/bus/EventsQueue.h"
#include "editions/idle_merge/SummaryInfoTessarks.h"
#include "editions/idle_merge/hud/ButtonFastBuyUnitTessarks.h"
#include "editions/idle_merge/hud/ButtonRemoveUnitTessarks.h"
#include "editions/idle_merge/hud/FeatureChecker.h"
#include "editions/idle_merge/hud/PanelBuff.h"
#include "editions/idle_merge/hud/PanelGold.h"
#include "editions/idle_merge/hud/TimeBonusChecker.h"
#include "editions/idle_merge/player/DataFeature.h"
#include "editions/idle_merge/player/DataFeatures.h"
#include "editions/idle_merge/player/DataTimeBonus.h"
#include "editions/idle_merge/player/DataTimeBonuses.h"
#include "editions/idle_merge/reference/ReferenceFeatures.h"
#include "editions/idle_merge/reference/ReferenceSettingsUnitLevels.h"
#include "editions/idle_merge/reference/ReferenceTimeBonuses.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace QorvHudTest {

using namespace Qorv;
using Engine::SceneObject;

/// Gold price of a ship of a level: 100 x the level for the first one.
inline double ShipPrice(int64_t level) { return 100.0 * static_cast<double>(level); }

class HudScreen : public QorvBoardTest::BoardScreen {
protected:
    void SetUp() override {
        BoardScreen::SetUp();
        // The board fixture's ships, now for gold (the video price is out of reach, the gem price
        // is never chosen while the gold requirement of level 1 holds).
        std::string items;
        for (int64_t level = 1; level <= TopLevel; ++level) {
            if (!items.empty()) items += ",";
            items += R"({"id": ")" + QorvEditionTest::ShipId(level) + R"(", "type": 101, "level": )" +
                     std::to_string(level) + R"(, "rewardOnCreate": {"resourceType": 1, "resourceId": "resources.gold", "category": "merge",
                     "amount": )" + std::to_string(10 * level) + R"(.0},
                     "price": {"resourceType": 1, "resourceId": "resources.gold", "amount": )" +
                     std::to_string(ShipPrice(level)) + R"(, "q": 1.15},
                     "priceAds": {"resourceType": 1, "resourceId": "resources.gold", "placementId": "ship"},
                     "priceInGems": {"resourceType": 1, "resourceId": "resources.gold", "amount": 5.0},
                     "requirementAdsPriceUnit": {"unitLevel": 99}})";
        }
        Engine::ValueDict table = QorvPriceTest::Json(R"({"items": [)" + items + "]}");
        designerUnits.Deserealize(&table);
        QorvPriceTest::AddRecord<QorvPriceTest::PermanentBonus>(bonuses, "permanentBonuses.unitsDiscount");

        // Level settings: from level 3 on the quick-buy button sells level 2 ships.
        std::vector<std::shared_ptr<ReferenceSettingsUnitLevel>> list;
        for (auto [level, fastBuy] : {std::pair<int64_t, int64_t>{1, 1}, {2, 1}, {3, 2}}) {
            auto record = std::make_shared<ReferenceSettingsUnitLevel>();
            record->SetLevel(level);
            record->SetFastBuyLevel(fastBuy);
            list.push_back(record);
        }
        levels.SetList(list);
        container->collections[ReferenceType::LevelSettings] = &levels;

        // The speed boost (+100 % speed, 60 s a go) and the earning boost (+100 % earning).
        QorvEditionTest::ReadDesigner(designerBoosts, R"({"items": [
          {"id": "timeBonuses.speed", "type": 106,
           "settings": {"list": [{"settingName": 1, "value": {"current": 60.0, "max": 600.0}},
                                 {"settingName": 6, "value": {"current": 1.0, "max": 1.0}}]}},
          {"id": "timeBonuses.earningsboost", "type": 106,
           "settings": {"list": [{"settingName": 1, "value": {"current": 30.0, "max": 600.0}},
                                 {"settingName": 31, "value": {"current": 1.0, "max": 1.0}}]}},
          {"id": "timeBonuses.earningboost", "type": 106,
           "settings": {"list": [{"settingName": 1, "value": {"current": 30.0, "max": 600.0}},
                                 {"settingName": 31, "value": {"current": 3.0, "max": 3.0}}]}}]})");
        container->collections[ReferenceType::TimeBonuses] = &designerBoosts;
        profile->collections[ReferenceType::TimeBonuses] = &boosts;
        boosts.Init();
        summaries = world.CreateObject("SummaryInfo")->AddComponent<SummaryInfoTessarks>();
        QorvEditionTest::ReadDesigner(*summaries, R"({"summary": [
          {"settingName": 6, "bonuses": [{"id": "timeBonuses.speed", "type": 106}]},
          {"settingName": 31, "bonuses": [{"id": "timeBonuses.earningsboost", "type": 106},
                                          {"id": "timeBonuses.earningboost", "type": 106}]}]})");

        QorvEditionTest::ReadDesigner(designerFeatures, R"({"items": [{"id": "features.randomBonuses", "type": 15,
            "name": "features.randomBonuses.name", "icon": "UI/Icons/RandomBonuses", "requirement": {"unitLevel": 3}}]})");
        container->collections[ReferenceType::Features] = &designerFeatures;
        profile->collections[ReferenceType::Features] = &features;
        features.Init();

        localization = world.CreateObject("Localization")->AddComponent<QorvUiTest::TableLocalization>();
        localization->table = {{"label_sec", "sec"}, {"label_no_free_slots", "No free slot!"}};
    }

    /// The board with the slots given, then its screen and the HUD over it, started.
    void OpenHud(const std::vector<QorvBoardTest::Holds>& board) {
        Open(board);
        hud = Engine::SceneLoader::Instantiate(world, "UI/Parts/Base/Hud.json", canvas);
        ASSERT_NE(hud, nullptr);
        Step();
    }

    /// A tap with the pointer at the centre of an object, without waiting for a press tween.
    void TapOn(SceneObject* object) { Click(object); }

    /// The gold text and the income text of the counter.
    std::string GoldText() { return Find<PanelGold>()->value->GetText(); }
    std::string IncomeText() { return Find<PanelGold>()->delta->GetText(); }

    DataTimeBonus& Boost(const std::string& id) { return *boosts.GetItem<DataTimeBonus>(id); }
    DataFeature& Feature() { return *features.GetItem<DataFeature>("features.randomBonuses"); }
    /// Marks the ships of the levels as owned (in board order, as the level settings read them).
    void Own(std::initializer_list<int64_t> shipLevels) {
        for (int64_t level : shipLevels) units.UnitOfLevel(level)->IncrementOwnNumber(false);
    }
    /// The messages ItemShopBuy the UI service passed on.
    std::vector<MessageParameters> Buys() const { return HeardOf(Message::ItemShopBuy); }

    ReferenceSettingsUnitLevels levels;
    ReferenceTimeBonuses designerBoosts;
    DataTimeBonuses boosts;
    ReferenceFeatures designerFeatures;
    DataFeatures features;
    SummaryInfoTessarks* summaries = nullptr;
    QorvUiTest::TableLocalization* localization = nullptr;
    SceneObject* hud = nullptr;
};

} // namespace QorvHudTest
