#pragma once

// Setup shared by the idle merge edition's tests: designer objects read from JSON, the usual ship
// ids, the services prices ask (profile, ads, designer container) and the board's world.

#include "tests/data/PriceDoubles.h"

#include "data/player/Data.h"
#include "data/player/DataCollection.h"
#include "data/player/DataResource.h"
#include "data/player/DataResources.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/DataUnits.h"
#include "editions/idle_merge/reference/ReferenceSlots.h"
#include "editions/idle_merge/reference/ReferenceUnits.h"
#include "engine/Fields.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace QorvEditionTest {

/// A designer object read from its designer fields, as a scene file sets them.
template <class T>
void ReadDesigner(T& target, std::string_view json) {
    EXPECT_EQ(Engine::ReadFields(target, QorvPriceTest::Json(json)), 0u) << json;
}

/// The id of the ship kind of a one-digit level ("units.ship001", ...).
inline std::string ShipId(int64_t level) { return "units.ship00" + std::to_string(level); }

/// The dependence of a price on a player record, as the edition's profile answers it: the
/// record's own count (0 without the collection or the record).
inline int64_t RecordDependence(Qorv::DataCollection* collection, const std::string& id) {
    Qorv::Data* const* found = collection ? collection->Dictionary().Find(id) : nullptr;
    return found ? (*found)->PriceDependenceValue() : 0;
}

/// The designer slot kinds: the one usual slot.
inline void ReadUsualSlots(Qorv::ReferenceSlots& designerSlots) {
    Engine::ValueDict slotKinds = QorvPriceTest::Json(R"({"items": [{"id": "slots.usual", "type": 102}]})");
    designerSlots.Deserealize(&slotKinds);
}

/// The player's ship records loaded from an empty file: a record of every designer kind.
inline void LoadNoUnits(Qorv::DataUnits& units) {
    Engine::ValueDict none = QorvPriceTest::Json(R"({"items": []})");
    units.Load(&none);
}

/// The services prices ask, created in this order: the profile (of type P), the ads service and
/// the designer container.
template <class P>
void CreateServices(Engine::World& world, P*& profile, QorvPriceTest::AdsService*& ads,
                    QorvPriceTest::Container*& container) {
    profile = world.CreateObject("Profile")->template AddComponent<P>();
    ads = world.CreateObject("Ads")->template AddComponent<QorvPriceTest::AdsService>();
    container = world.CreateObject("Container")->template AddComponent<QorvPriceTest::Container>();
}

/// The board's world: the services (the profile of type P), the designer ship and slot kinds, and
/// the player's resources, ships, slots and upgrade lines registered with them. The test reads the
/// designer tables and loads the player records.
template <class P = QorvPriceTest::Payer>
class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        CreateServices(world, profile, ads, container);
        container->collections[Qorv::ReferenceType::Units] = &designerUnits;
        container->collections[Qorv::ReferenceType::Slots] = &designerSlots;
        profile->collections[Qorv::ReferenceType::Resources] = &resources;
        profile->collections[Qorv::ReferenceType::Units] = &units;
        profile->collections[Qorv::ReferenceType::Slots] = &slots;
        profile->collections[Qorv::ReferenceType::PermatentBonuses] = &bonuses;
    }

    Qorv::DataSlot& Slot(size_t position) { return *slots.Slot(position); }
    Qorv::DataResource& Resource(const char* id) { return *resources.GetItem<Qorv::DataResource>(id); }

    Engine::LogCapture log;
    Engine::ManualClock clock;
    Engine::World world;
    Qorv::ReferenceUnits designerUnits;
    Qorv::ReferenceSlots designerSlots;
    Qorv::DataResources resources;
    QorvPriceTest::PermanentBonuses bonuses;
    Qorv::DataUnits units;
    Qorv::DataSlots slots;
    P* profile = nullptr;
    QorvPriceTest::AdsService* ads = nullptr;
    QorvPriceTest::Container* container = nullptr;
};

} // namespace QorvEditionTest
