/*
 * Checks how player records and designer records find each other through the registered profile
 * and container, and what each lookup does when something is absent or of another type. The static
 * ExtensionsBase functions are tested first, then the links that the records and ReferenceGetter
 * hold themselves. Those links are cached, so several tests remove or replace a collection between
 * two reads to tell a kept pointer from a new lookup. LogCapture separates the lookups that fail
 * silently from those that report an error.
 */
#include "DataFixture.h"

#include "data/player/DataLongs.h"
#include "data/DataLookups.h"
#include "data/player/DataResources.h"
#include "data/reference/ReferenceGetter.h"
#include "data/reference/ReferenceLongs.h"
#include "data/reference/ReferenceResources.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qorv;
using Engine::LogCapture;
using Engine::LogLevel;
using QorvDataTest::Designer;
using QorvDataTest::Dict;

namespace {

// A service under the profile's key that is no payer.
class NotAPayer : public StaticBehaviour {
public:
    // It returns the same key as TestProfile but does not derive from IPayer, so it can be found
    // under the key and still not serve as a payer.
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::ProfileCommon; }
};

// Holds one resource, "resources.gold", on both sides: as a designer record with default 100 and
// as the player record made from it.
class Lookups : public QorvDataTest::DataWorld {
protected:
    void SetUp() override {
        DataWorld::SetUp();
        container->resources = Designer<ReferenceResources>(
            Dict(R"({"items": [{"id": "resources.gold", "type": 1, "defaultValue": 100}]})"));
        profile->collections[ReferenceType::Resources] = &resources;
        // Load comes after the designer collection is set, because with no save file the gold
        // record and its value of 100 can come only from there.
        resources.Load(nullptr);
    }

    DataResources resources;
};

TEST_F(Lookups, TypedLookupsOfPresentServices) {
    LogCapture log;
    EXPECT_EQ(ExtensionsBase::GetDatas<DataResources>(ReferenceType::Resources), &resources);
    // A collection of another class gives null just as an absent one does, and neither is logged.
    // Callers cannot tell the two cases apart by the result.
    EXPECT_EQ(ExtensionsBase::GetDatas<DataLongs>(ReferenceType::Resources), nullptr);
    EXPECT_EQ(ExtensionsBase::GetDatas<DataCollection>(ReferenceType::Longs), nullptr);
    EXPECT_EQ(ExtensionsBase::GetData<DataResource>(ReferenceType::Resources, "resources.gold")->Value(), 100);
    EXPECT_EQ(ExtensionsBase::GetData<DataLong>(ReferenceType::Resources, "resources.gold"), nullptr);
    EXPECT_EQ(ExtensionsBase::GetRefs<ReferenceResources>(ReferenceType::Resources), container->resources.get());
    EXPECT_EQ(ExtensionsBase::GetRefs<ReferenceLongs>(ReferenceType::Resources), nullptr);
    EXPECT_EQ(ExtensionsBase::GetRef<ReferenceResource>(ReferenceType::Resources, "resources.gold")->DefaultValue(), 100);
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(Lookups, ACachedCollectionIsKeptWhileItLivesAndLookedUpAgainOtherwise) {
    LogCapture log;
    Engine::Ref<DataResources> cache;
    Engine::Ref<DataLongs> wrongKind;
    // A failed cast gives null without an error, and the correctly typed cache on the next line is
    // still filled from the same table entry.
    EXPECT_EQ(ExtensionsBase::CachedDatas(wrongKind, ReferenceType::Resources), nullptr);
    EXPECT_EQ(ExtensionsBase::CachedDatas(cache, ReferenceType::Resources), &resources);
    // Kept: the profile no longer lists it, the cache still gives it.
    profile->collections.erase(ReferenceType::Resources);
    EXPECT_EQ(ExtensionsBase::CachedDatas(cache, ReferenceType::Resources), &resources);

    // Gone: looked up again, and found again once a collection is there.
    {
        DataResources other;
        profile->collections[ReferenceType::Resources] = &other;
        // The cache still points to the living fixture collection and would go on returning it, so
        // it is emptied by hand to force a new lookup.
        cache.Reset();
        EXPECT_EQ(ExtensionsBase::CachedDatas(cache, ReferenceType::Resources), &other);
        // The entry is removed before the local collection is destroyed, so the table does not
        // keep a pointer to a dead object.
        profile->collections.erase(ReferenceType::Resources);
    }
    // The cached collection died with the block above. The reference notices this and, with no
    // table entry left, the result is null and not a stale pointer.
    EXPECT_EQ(ExtensionsBase::CachedDatas(cache, ReferenceType::Resources), nullptr);
    profile->collections[ReferenceType::Resources] = &resources;
    EXPECT_EQ(ExtensionsBase::CachedDatas(cache, ReferenceType::Resources), &resources);
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(Lookups, MissingCollectionsAndServices) {
    LogCapture log;
    // A kind the profile does not hold: GetData says so at every call, the others stay silent.
    EXPECT_EQ(ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, "longs.level"), nullptr);
    // The call is repeated to show that the error is not limited to the first miss: two calls give
    // a count of two.
    EXPECT_EQ(ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, "longs.level"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("Data collection of 'Longs' is null", LogLevel::Error));
    log.Clear();
    EXPECT_EQ(ExtensionsBase::GetRef<ReferenceLong>(ReferenceType::Longs, "longs.level"), nullptr);
    EXPECT_EQ(log.Entries().size(), 0u);

    // With both owners destroyed, the services themselves are gone and not just their collections.
    // These lookups stay silent too, while GetData still logs.
    world.DestroyImmediate(container->Owner());
    world.DestroyImmediate(profile->Owner());
    EXPECT_EQ(ExtensionsBase::GetDatas<DataResources>(ReferenceType::Resources), nullptr);
    EXPECT_EQ(ExtensionsBase::GetRefs<ReferenceResources>(ReferenceType::Resources), nullptr);
    EXPECT_EQ(ExtensionsBase::GetRef<ReferenceResource>(ReferenceType::Resources, "resources.gold"), nullptr);
    EXPECT_EQ(log.Entries().size(), 0u);
    EXPECT_EQ(ExtensionsBase::GetData<DataResource>(ReferenceType::Resources, "resources.gold"), nullptr);
    EXPECT_TRUE(log.Contains("Data collection of 'Resources' is null", LogLevel::Error));

    // A service of another class under the key: the registry's line, and no collection.
    world.CreateObject("Impostor")->AddComponent<NotAPayer>();
    // The real profile was destroyed above, so the impostor is the only service under this key.
    log.Clear();
    EXPECT_EQ(ExtensionsBase::GetDatas<DataResources>(ReferenceType::Resources), nullptr);
    EXPECT_TRUE(log.Contains("Static with type ProfileCommon not initialized! Fix IT!"));
}

TEST_F(Lookups, ADesignerRecordFindsAndKeepsItsPlayerRecord) {
    ReferenceResource* gold = container->resources->GetRef<ReferenceResource>("resources.gold");
    // The designer record reaches the player record through the profile's table, by its own type
    // and id.
    EXPECT_EQ(gold->Data(), resources.GetItem<Data>("resources.gold"));

    // Not found yet: asked again at the next read.
    container->longs = Designer<ReferenceLongs>(Dict(R"({"items": [{"id": "longs.level", "type": 18}]})"));
    ReferenceLong* level = container->longs->GetRef<ReferenceLong>("longs.level");
    LogCapture log;
    // The profile has no Longs table yet. This null must not be remembered, or the read after the
    // load below would fail as well.
    EXPECT_EQ(level->Data(), nullptr);
    DataLongs longs;
    profile->collections[ReferenceType::Longs] = &longs;
    // The designer longs are already in the container, so this load can create the "longs.level"
    // record that the next read finds.
    longs.Load(nullptr);
    EXPECT_EQ(level->Data(), longs.GetItem<Data>("longs.level"));
}

TEST_F(Lookups, APlayerRecordFindsItsDesignerRecord) {
    DataResource* gold = resources.GetItem<DataResource>("resources.gold");
    EXPECT_EQ(gold->Reference(), container->resources->GetRef<ReferenceResource>("resources.gold"));

    LogCapture log;
    // Changing the id after a successful read makes the cached designer record stale. The next
    // read has to compare ids and search again instead of returning gold.
    gold->SetReferenceId("resources.none");
    EXPECT_EQ(gold->Reference(), nullptr) << "the cached record no longer has the record's id";
    EXPECT_TRUE(log.Contains("Resources with id 'resources.none' was not found!", LogLevel::Error));

    // The container has no longs collection in this test, so the failure concerns the whole
    // collection and has a different message from the missing id above.
    DataLong orphan;
    orphan.SetType(ReferenceType::Longs);
    orphan.SetReferenceId("longs.level");
    EXPECT_EQ(orphan.Reference(), nullptr);
    EXPECT_TRUE(log.Contains("Reference collection 'Longs' was not found!", LogLevel::Error));
}

TEST_F(Lookups, AGetterCachesBothRecordsAndFlagsItsPlayerRecordInDebug) {
    ReferenceGetter getter(ReferenceType::Resources, "resources.gold");
    getter.debug = true;
    DataResource* gold = resources.GetItem<DataResource>("resources.gold");
    ASSERT_EQ(getter.GetData<DataResource>(), gold);
    EXPECT_TRUE(gold->DebugEnabled);
    // The flag is cleared by hand because the getter already holds the record: the next read shows
    // that a cached read sets it again.
    gold->DebugEnabled = false;
    getter.Data();
    EXPECT_TRUE(gold->DebugEnabled) << "every read switches it on";

    EXPECT_EQ(getter.GetRef<ReferenceResource>(), container->resources->GetRef<ReferenceResource>("resources.gold"));
    // The cached record is a resource, so asking for another type gives null.
    EXPECT_EQ(getter.GetRef<ReferenceLong>(), nullptr);
    EXPECT_EQ(getter.GetDatas<DataResources>(), &resources);
    EXPECT_EQ(getter.GetDatas<DataLongs>(), nullptr);
    EXPECT_EQ(getter.GetRefs<ReferenceResources>(), container->resources.get());

    // The caches outlive the services' entries only as long as the objects live.
    world.DestroyImmediate(container->Owner());
    EXPECT_EQ(getter.GetRefs<ReferenceResources>(), nullptr);
    EXPECT_EQ(getter.GetRef<ReferenceResource>(), nullptr);
    // The designer objects went with the container, so those caches now read null. The player
    // record belongs to the fixture's own collection and is still returned.
    EXPECT_EQ(getter.GetData<DataResource>(), gold);

    // Designer fields.
    ReferenceGetter read;
    // The enum is given as a number in designer fields: 18 is read as ReferenceType::Longs.
    Engine::ReadFields(read, Dict(R"({"referenceType": 18, "referenceId": "longs.level", "debug": true})"));
    EXPECT_EQ(read.ReferenceType(), ReferenceType::Longs);
    EXPECT_EQ(read.ReferenceId(), "longs.level");
    EXPECT_TRUE(read.debug);
}

} // namespace
