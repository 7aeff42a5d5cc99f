#pragma once

// The reward pop-ups and the converter as the shipped game builds them, headless: the pop-ups'
// part of the base UI (UI/Parts/Base/Popups.json) under the real page router on a 1080 x 1920
// canvas, the items factory over the shipped item templates, the tween and events-queue services,
// recording sound and analytics services, a localization table, and the player's board, ships,
// resources, boosts and exchange action over designer tables of the fixture's own. Input is the
// headless pointer in screen pixels (the canvas is at scale 1).

#include "tests/editions/idle_merge/CanvasTest.h"
#include "tests/editions/idle_merge/EditionFixture.h"
#include "tests/editions/idle_merge/board/BoardScreenFixture.h"
#include "tests/ui/DialogsFixture.h"

#include "core/bus/EventsQueue.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "core/registry/StaticType.h"
#include "core/text/SystemLanguage.h"
#include "data/player/DataResource.h"
#include "data/reference/ReferenceActions.h"
#include "editions/idle_merge/player/DataActions.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/DataTimeBonus.h"
#include "editions/idle_merge/player/DataTimeBonuses.h"
#include "editions/idle_merge/player/UnitAction.h"
#include "editions/idle_merge/reference/ReferenceTimeBonuses.h"
#include "editions/idle_merge/reference/ReferenceUnit.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/items/ItemsFactory.h"
#include "ui/pages/UIMain.h"
#include "ui/tweens/TweenAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace QorvPopupsTest {

using namespace Qorv;
using Engine::SceneObject;

/// The player's purse, read back in one go.
struct Purse {
    double gold = 0.0;
    double gems = 0.0;
    double premium = 0.0;
};

class PopupsScreen : public QorvShippedTest::CanvasTest<QorvEditionTest::BoardFixture<QorvFlowTest::PlayerProfile>> {
protected:
    /// The highest ship level of the fixture's designer table.
    static constexpr int64_t TopLevel = 5;

    void SetUp() override {
        CanvasTest::SetUp();
        SceneObject* services = world.CreateObject("UIServices");
        services->AddComponent<UI::TweenAnimation>();
        services->AddComponent<UI::ItemsFactory>();
        queue = services->AddComponent<EventsQueue>();
        loader = services->AddComponent<QorvBoardTest::Loader>();
        sounds = world.CreateObject("Sounds")->AddComponent<QorvUiTest::SoundsService>();
        analitycs = world.CreateObject("Analytics")->AddComponent<QorvPriceTest::AnalitycsService>();
        localization = world.CreateObject("Localization")->AddComponent<QorvUiTest::TableLocalization>();
        localization->texts = {{"c_ads_no_video", "No video now"},
                               {"character_speed", "Speed"},
                               {"character_earning", "Earning"},
                               {"units.ship002.name", "Rowboat"},
                               {"units.ship003.name", "Canoe"}};

        // Ships of levels 1 to 5; level n upgrades to n + 1 (the record's default), the upgrade
        // costing 3 gems or a video every 300 s. The second ship's speed stands half-way in its
        // range (0 to 6) and its earning at 5 of 125 (the record caps earning at 50 / level times
        // its designed value).
        std::string items;
        for (int64_t level = 1; level <= TopLevel; ++level) {
            if (!items.empty()) items += ",";
            items += R"({"id": ")" + QorvEditionTest::ShipId(level) + R"(", "type": 101, "level": )" +
                     std::to_string(level) +
                     R"(, "priceAds": {"resourceType": 1, "resourceId": "resources.ads", "placementId": "shop_ship"})";
            if (level == 2)
                items += R"(, "settings": {"items": [
                    {"id": "settings.Speed", "settingName": 6, "value": {"min": 0.0, "current": 3.0, "max": 6.0}},
                    {"id": "settings.Earning", "settingName": 31, "value": {"min": 0.0, "current": 5.0, "max": 5.0}}]})";
            items += "}";
        }
        Engine::ValueDict table = QorvPriceTest::Json(R"({"items": [)" + items + "]}");
        designerUnits.Deserealize(&table);
        QorvEditionTest::ReadDesigner(designerSlots, R"({"items": [],
            "offLineEarningAdsPrice": {"id": "slots.offLineEarningAdsPrice", "resourceId": "resources.ads",
                                       "amount": -1.0, "placementId": "offline_x2"},
            "offLineEarningGemsPrice": {"id": "slots.offLineEarningGemsPrice", "resourceId": "resources.gems",
                                        "amount": 10.0, "category": "offline_earning"}})");
        QorvEditionTest::ReadUsualSlots(designerSlots);
        QorvEditionTest::LoadNoUnits(units);
        for (const char* id : {"resources.gold", "resources.gems", "resources.premium", "resources.ads",
                               "resources.timeBoostAds", "resources.timeUnitLevelUpAds"})
            QorvPriceTest::AddRecord<DataResource>(resources, id);

        // The speed boost: 300 s a go, 900 s at most, for 5 gems or a video every 60 s.
        QorvEditionTest::ReadDesigner(designerBoosts, R"({"items": [{"id": "timeBonuses.speed", "type": 106,
            "icon": "UI/Icons/TimeBonuses/speed",
            "price": {"id": "timeBonuses.speed.price", "resourceId": "resources.gems", "amount": 5.0,
                      "category": "time_bonuses"},
            "adsPrice": {"id": "timeBonuses.speed.adsPrice", "resourceId": "resources.ads", "amount": -1.0,
                         "placementId": "boost",
                         "requirement": {"timeResource": "resources.timeBoostAds", "seconds": 60}},
            "settings": {"list": [{"settingName": 1, "value": {"current": 300.0, "max": 900.0}},
                                  {"settingName": 6, "value": {"current": 0.5, "max": 0.5}}]}}]})");
        container->collections[ReferenceType::TimeBonuses] = &designerBoosts;
        profile->collections[ReferenceType::TimeBonuses] = &boosts;
        boosts.Init();

        // The exchange: one upgrade point for 300 gold.
        QorvEditionTest::ReadDesigner(designerActions, R"({"items": [{"id": "actions.goldtopremium", "type": 108,
            "price": {"id": "actions.goldtopremium.price", "resourceId": "resources.gold", "amount": 300.0,
                      "category": "exchange"},
            "reward": {"id": "actions.goldtopremium.reward", "resourceId": "resources.premium", "amount": 1.0,
                       "category": "exchange"}}]})");
        container->collections[ReferenceType::Actions] = &designerActions;
        profile->collections[ReferenceType::Actions] = &actions;
        actions.Init();

        // The real router, without UI parts of its own: the test builds the pop-ups' part.
        SceneObject* canvasObject = Engine::UI::CreateUIObject(world, "UI");
        canvasObject->SetActive(false);
        canvasObject->AddComponent<Engine::UI::Canvas>();
        auto* scaler = canvasObject->AddComponent<Engine::UI::CanvasScaler>();
        UI::UIMain* made = canvasObject->AddComponent<UI::UIMain>();
        made->mode = UI::UIInstantiateMode::None;
        made->pathToLoading.clear();
        made->pathToBase.clear();
        made->pathToBattle.clear();
        made->pathToCommon.clear();
        made->canvas = canvasObject->GetComponent<Engine::UI::Canvas>();
        made->root = canvasObject;
        made->canvasScaler = scaler;
        made->referenceResolution = glm::vec2(1080.0f, 1920.0f);
        canvasObject->SetActive(true);
        made->AddSubscriber(&heard);
        router = made;
        Step();
    }

    // ---- the world ----

    /// The player's board: a new player's 4 slots, with income stored from an earlier start.
    void Board(double offlineEarned = 0.0) {
        Engine::ValueDict file =
            QorvPriceTest::Json(R"({"items": [], "spawns": 2, "offlineEarned": )" + Number(offlineEarned) + "}");
        slots.Load(&file);
    }

    /// The pop-ups' part of the base UI, built under the router and started.
    void Open() {
        part = Engine::SceneLoader::Instantiate(world, "UI/Parts/Base/Popups.json", router->Owner());
        ASSERT_NE(part, nullptr);
        Step();
    }

    /// The window of type T in the part.
    template <class T>
    T& Window() {
        T* found = part ? part->GetComponentInChildren<T>(true) : nullptr;
        EXPECT_NE(found, nullptr);
        return *found;
    }

    // ---- reading back ----

    Purse Money() {
        return {Resource("resources.gold").Value(), Resource("resources.gems").Value(),
                Resource("resources.premium").Value()};
    }
    /// The sound ids played, in order.
    std::vector<int> Played() const { return sounds->record.Ids(); }
    static std::string Number(double value) {
        std::string text = std::to_string(value);
        return text;
    }

    ReferenceTimeBonuses designerBoosts;
    DataTimeBonuses boosts;
    ReferenceActions designerActions;
    DataActions actions;
    Engine::Ref<UI::UIMain> router;
    EventsQueue* queue = nullptr;
    QorvBoardTest::Loader* loader = nullptr;
    QorvUiTest::SoundsService* sounds = nullptr;
    QorvPriceTest::AnalitycsService* analitycs = nullptr;
    QorvUiTest::TableLocalization* localization = nullptr;
    SceneObject* part = nullptr;

private:
    Testing::ScopedDeviceLanguage english{SystemLanguage::English};
};

} // namespace QorvPopupsTest
