#pragma once

// The shipped start scene with the base page open, headless, on a 1080 x 1920 canvas at scale 1:
// the shops, the level-up window and the congratulations as the game builds them from
// UI/Parts/Base/Shops.json. Taps are synthetic pointers at the centre of an object's screen
// rectangle; the clock and the frame are the test's. A test may add the ads service with the
// local ad provider switched on (every placement the shipped data names, an ad lasting 0.25 s).

#include "tests/editions/idle_merge/ShippedSceneFixture.h"

#include "core/registry/StaticType.h"
#include "data/player/DataResource.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/DataUnit.h"
#include "editions/idle_merge/player/DataUnits.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "services/ads/AdsContainer.h"
#include "services/ads/AdsIronSource.h"
#include "services/ads/AdsMediationSettings.h"
#include "services/ads/AdsPlacementBase.h"
#include "ui/pages/Window.h"

#include <string>

namespace QorvShopsTest {

using namespace Qorv;
using Engine::SceneObject;

class ShopsScene : public QorvShippedTest::BasePage {
protected:
    /// The ads service and the local provider, with local rewarded ads on. The mediation row has
    /// no count and order records (the shipped data has no longs): the two lookups say so.
    AdsIronSource* SwitchOnLocalAds() {
        ExpectError("'Longs' data 'longs.adslocal' was not found!");
        ExpectError("'Longs' data 'longs.adslocal.order' was not found!");
        SceneObject* object = world->CreateObject("Ads");
        auto* provider = object->AddComponent<AdsIronSource>();
        for (const char* id : {"shop_ship", "shop_close", "boost", "offline_x2", "random_bonus", "roulette"}) {
            AdsPlacementBase placement;
            placement.placementId = id;
            placement.logicType = AdsLogicType::IronSource;
            placement.type = AdType::Rewarded;
            provider->placementsList.push_back(placement);
        }
        provider->LocalNetwork().rewarded = {true, 0.25, true};
        auto* ads = object->AddComponent<AdsContainer>();
        AdsMediationSettings row;
        row.name = "local";
        row.staticType = StaticType::AdsIronSource;
        row.dataLongId = "longs.adslocal";
        row.dataLongOrderId = "longs.adslocal.order";
        ads->SetAdvertisements({row});
        Step();
        // The profile has loaded already: the mediation starts now.
        ads->Init();
        return provider;
    }

    DataUnit& Unit(int level) {
        const std::string id = "units.ship" + std::string(level < 10 ? "00" : "0") + std::to_string(level);
        auto* unit = profile->GetDatas<DataUnits>(ReferenceType::Units)->GetItem<DataUnit>(id);
        EXPECT_NE(unit, nullptr) << id;
        return *unit;
    }
    /// Slots holding a ship of the kind, in any state.
    size_t SlotsHolding(const std::string& unitId) {
        DataSlots& board = profile->Slots();
        size_t count = 0;
        for (size_t i = 0; i < board.Items().size(); ++i)
            if (board.Slot(i)->UnitId() == unitId) ++count;
        return count;
    }
};

} // namespace QorvShopsTest
