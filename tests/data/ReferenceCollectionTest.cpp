/*
 * Checks how reference collections and their records are read, looked up, merged, removed and
 * written back. Most tests build a collection or record from a short JSON text, either through
 * Designer or through Deserealize and MakeReference, and then compare ids, fields or serialized
 * keys. Where a read is expected to complain, a LogCapture is created before it and searched
 * afterwards. The final tests run on a fixture that points the asset root at the test data and
 * fill a whole container from a file there.
 */
#include "DataFixture.h"

#include "data/reference/ReferenceLongs.h"
#include "data/reference/ReferenceResources.h"
#include "data/reference/ReferenceUpgrade.h"
#include "core/files/JsonConversion.h"
#include "data/reference/ReferencesContainer.h"
#include "data/reference/ReferenceActions.h"
#include "engine/Assets.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "tests/support/SourceDir.h"

using namespace Qorv;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Value;
using Engine::ValueDict;
using QorvDataTest::Designer;
using QorvDataTest::Dict;

namespace {

// A resources collection from the designer list of its records.
std::shared_ptr<ReferenceResources> Resources(const std::string& itemsJson) {
    // The collection reads its records from the "items" key, so itemsJson has to be a complete
    // array with its brackets.
    return Designer<ReferenceResources>(Dict("{\"items\": " + itemsJson + "}"));
}

// Ids come out in the order of the list given, so one comparison checks both the contents and the
// order.
std::vector<std::string> Ids(const ReferenceCollection::ItemList& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) ids.push_back(item->Id());
    return ids;
}

// Keys come out in the dictionary's own iteration order, which lets the tests check the order in
// which a record writes its fields.
std::vector<std::string> Keys(const ValueDict& dictionary) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : dictionary) keys.push_back(key);
    return keys;
}

TEST(ReferenceCollection, SortsByOrderAndKeepsListOrderInItems) {
    auto resources = Resources(R"([{"id": "a", "order": 5}, {"id": "b", "order": -1}, {"id": "c", "order": 2}])");
    EXPECT_EQ(Ids(resources->Items()), (std::vector<std::string>{"a", "b", "c"}));
    // Sorting is ascending and accepts negative orders: -1, 2, 5 gives b, c, a, while Items stays
    // a, b, c.
    EXPECT_EQ(Ids(resources->ItemsSorted()), (std::vector<std::string>{"b", "c", "a"}));
    // Changing the list handed out changes nothing.
    ReferenceCollection::ItemList copy = resources->Items();
    copy.clear();
    EXPECT_EQ(resources->Items().size(), 3u);
}

TEST(ReferenceCollection, LookupByIdTakesTheLaterOfTwoEqualIds) {
    auto resources = Resources(R"([{"id": "x", "order": 1}, {"id": "y"}, {"id": "x", "order": 2}])");
    // Three records share two ids, so the lookup holds two entries, and "x" leads to the third
    // record, with order 2, not to the first.
    ASSERT_EQ(resources->ItemsDict().Size(), 2u);
    EXPECT_EQ((*resources->ItemsDict().Find("x"))->Order(), 2);
    ReferenceResource* found = resources->GetRef<ReferenceResource>("x");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Order(), 2);
}

TEST(ReferenceCollection, GetRefOfAMissingIdLogsAndOfAnotherClassGivesNull) {
    auto resources = Resources(R"([{"id": "resources.gold"}])");
    LogCapture log;
    EXPECT_EQ(resources->GetRef<ReferenceResource>("resources.none"), nullptr);
    EXPECT_TRUE(log.Contains("Can't find resource: 'resources.none'", LogLevel::Error));
    log.Clear();
    // This id exists, but its record is a ReferenceResource, so asking for a ReferenceLong gives
    // null. Asking for the same record as IReference succeeds, so a null answer does not prove
    // that the id is absent.
    EXPECT_EQ(resources->GetRef<ReferenceLong>("resources.gold"), nullptr);
    EXPECT_EQ(resources->GetRef<IReference>("resources.gold")->Id(), "resources.gold");
}

TEST(ReferenceCollection, TypeIsTheFirstRecordsElseTheStoredOne) {
    auto empty = Designer<ReferenceLongs>(Dict(R"({"type": 18})"));
    EXPECT_EQ(empty->Type(), ReferenceType::Longs);
    // The collection stores 18 (Longs), but its first record has type 1, so Type answers
    // Resources. The stored number counts only while the list is empty, as in the case above.
    auto filled = Designer<ReferenceLongs>(Dict(R"({"type": 18, "items": [{"id": "r", "type": 1}]})"));
    EXPECT_EQ(filled->Type(), ReferenceType::Resources);
}

TEST(ReferenceCollection, DeserealizeWithoutItemsLogsAndStillReadsTheType) {
    ReferenceLongs longs;
    LogCapture log;
    ValueDict input = Dict(R"({"type": 18})");
    // A missing "items" key is logged as an error but does not end the read: the list stays empty
    // and "type" is still taken from the dictionary.
    longs.Deserealize(&input);
    EXPECT_TRUE(log.Contains("itemsData == null", LogLevel::Error));
    EXPECT_TRUE(longs.Items().empty());
    EXPECT_EQ(longs.Type(), ReferenceType::Longs);
}

TEST(ReferenceCollection, UpdateMergesAKnownIdInPlaceAndAppendsANewOne) {
    auto resources = Resources(R"([{"id": "a", "order": 1}])");
    // The pointer is kept to show that the merge writes into the existing object. Code that
    // already holds a record sees the new order 7 without looking it up again.
    ReferenceResource* a = resources->GetRef<ReferenceResource>("a");
    LogCapture log; // the partial dictionaries log their missing keys
    resources->Update(Dict(R"({"id": "a", "order": 7, "defaultValue": 3})"));
    ASSERT_EQ(resources->Items().size(), 1u);
    EXPECT_EQ(resources->GetRef<ReferenceResource>("a"), a);
    EXPECT_EQ(a->Order(), 7);
    EXPECT_EQ(a->DefaultValue(), 3);

    // The lookups built before the append see the new record (they are rebuilt).
    EXPECT_EQ(resources->ItemsSorted().size(), 1u);
    // By now "a" has order 7, so "n" with order 0 is appended last in Items yet comes first in
    // ItemsSorted.
    resources->Update(Dict(R"({"id": "n", "order": 0})"));
    EXPECT_EQ(Ids(resources->Items()), (std::vector<std::string>{"a", "n"}));
    EXPECT_NE(resources->GetRef<ReferenceResource>("n"), nullptr);
    EXPECT_EQ(Ids(resources->ItemsSorted()), (std::vector<std::string>{"n", "a"}));

    // A merge of a whole collection dictionary: two new records of one id end up as one.
    ValueDict merge = Dict(R"({"items": [{"id": "d", "order": 1}, {"id": "d", "order": 9}], "type": 1})");
    // Deserealize on a filled collection merges instead of replacing: "a" and "n" stay although
    // the dictionary lacks them. The first "d" is appended and the second is merged into it, which
    // leaves one record with order 9.
    resources->Deserealize(&merge);
    EXPECT_EQ(Ids(resources->Items()), (std::vector<std::string>{"a", "n", "d"}));
    EXPECT_EQ(resources->GetRef<ReferenceResource>("d")->Order(), 9);
}

TEST(ReferenceCollection, AnInPlaceMergeThatChangesTheOrderResortsTheList) {
    auto resources = Resources(R"([{"id": "a", "order": 1}, {"id": "b", "order": 2}])");
    // The sorted list has to be requested before the update. Otherwise it would first be built
    // from the new orders, and the test would pass even if a merge left an old sorted list in
    // place.
    ASSERT_EQ(Ids(resources->ItemsSorted()), (std::vector<std::string>{"a", "b"}));
    LogCapture log; // the partial dictionary logs its missing keys
    resources->Update(Dict(R"({"id": "a", "order": 9})"));
    EXPECT_EQ(Ids(resources->ItemsSorted()), (std::vector<std::string>{"b", "a"}));
}

TEST(ReferenceCollection, RemoveTakesTheLastRecordOfThatId) {
    auto resources = Resources(R"([{"id": "a", "order": 1}, {"id": "b"}, {"id": "a", "order": 3}])");
    // Of a(1), b, a(3) the third record goes. The lookup by "a" then falls back to the first
    // record, with order 1, which the later one had hidden until now.
    resources->Remove("a");
    ASSERT_EQ(Ids(resources->Items()), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(resources->GetRef<ReferenceResource>("a")->Order(), 1);
    // Removing an unknown id leaves the list as it was.
    resources->Remove("none");
    EXPECT_EQ(resources->Items().size(), 2u);
}

TEST(ReferenceCollection, NewItemIsTheLastRecordsJson) {
    auto resources = Resources(R"([{"id": "a"}, {"id": "b", "defaultValue": 4}])");
    std::optional<ValueDict> last = resources->NewItem();
    ASSERT_TRUE(last);
    EXPECT_EQ(*last->Find("id"), Value("b"));
    EXPECT_EQ(*last->Find("defaultValue"), Value(int64_t{4}));
    // A collection without records has no last one to copy, so the result is an empty optional and
    // callers must test it before use.
    EXPECT_FALSE(ReferenceResources().NewItem());
}

TEST(ReferenceCollection, WritesRecordsBaseKeysFirstAndReadsThemBack) {
    auto resources = Resources(R"([{"id": "resources.gold", "type": 1, "order": 3, "icon": "icons/gold",
        "name": "label_gold", "template": "UI/Gold", "defaultValue": 250, "isVisible": false,
        "pageOnClick": 102, "itemType": 115}])");
    ValueDict json = resources->Serialize();
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"items", "type"}));
    EXPECT_EQ(*json.Find("type"), Value(int64_t{1}));
    const ValueDict& record = *(*json.Find("items")->AsList())[0].AsDict();
    // The order of the written keys comes from the class, not from the input, where "type" stood
    // before "order". The seven shared keys lead and the four of ReferenceResource follow;
    // "iconComplete" is written although the input never gave it.
    EXPECT_EQ(Keys(record), (std::vector<std::string>{"id", "order", "type", "icon", "iconComplete", "name", "template",
                                                      "defaultValue", "isVisible", "pageOnClick", "itemType"}));
    // Enum fields are written as plain integers, so renumbering an enum changes the meaning of
    // stored data: 102 has to read back as Page::Shop below.
    EXPECT_EQ(*record.Find("pageOnClick"), Value(int64_t{102}));
    EXPECT_EQ(*record.Find("itemType"), Value(int64_t{115}));

    ReferenceResources copy;
    LogCapture log;
    copy.Deserealize(&json);
    // An empty log shows that reader and writer agree: a key the reader asks for but the writer
    // omits would give a warning, and a value of the wrong kind an error.
    EXPECT_EQ(log.Entries().size(), 0u);
    EXPECT_EQ(copy.Serialize(), json);
    ReferenceResource* gold = copy.GetRef<ReferenceResource>("resources.gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->PageOnClick(), Page::Shop);
    EXPECT_EQ(gold->ItemType(), UIItemType::ItemPriceView);
    EXPECT_FALSE(gold->IsVisible());
}

TEST(ReferenceRecord, IconVariants) {
    auto gold = Designer<ReferenceResource>(Dict(R"({"icon": "icons/gold"})"));
    struct Case {
        const char* type;
        const char* quality;
        const char* expected;
    };
    // The type is always joined with an underscore, even when empty, which gives "icons/gold_". An
    // empty quality adds nothing, so "big" gives "icons/gold_big" without a trailing underscore.
    for (const Case& c : {Case{"big", "", "icons/gold_big"}, Case{"big", "hd", "icons/gold_big_hd"},
                          Case{"", "", "icons/gold_"}}) {
        EXPECT_EQ(gold->GetIcon(c.type, c.quality), c.expected) << c.type << "/" << c.quality;
    }
}

TEST(ReferenceRecord, MissingKeysReadAsZeroValuesWithOneWarningEach) {
    ValueDict empty;
    LogCapture log;
    auto resource = MakeReference<ReferenceResource>(&empty);
    // Eleven matches the keys a resource writes: seven shared ones and four of its own. Adding a
    // field that is read the same way changes this number.
    EXPECT_EQ(log.Count(LogLevel::Warning), 11u);
    EXPECT_TRUE(log.Contains("Key was not found 'order'", LogLevel::Warning));
    EXPECT_EQ(resource->Order(), 0);
    EXPECT_EQ(resource->Id(), "");
    // The constructor's defaults (visible, ItemResource) give way to the zero values.
    EXPECT_FALSE(resource->IsVisible());
    // ItemBattleChat is the zero value of the enum, so a missing "itemType" turns into a real item
    // type, not into a "none" marker.
    EXPECT_EQ(resource->ItemType(), UIItemType::ItemBattleChat);

    // A null dictionary reads nothing: the defaults stay.
    log.Clear();
    auto untouched = MakeReference<ReferenceResource>(nullptr);
    EXPECT_EQ(log.Entries().size(), 0u);
    EXPECT_EQ(untouched->Order(), -1);
    EXPECT_TRUE(untouched->IsVisible());
    EXPECT_EQ(untouched->ItemType(), UIItemType::ItemResource);
}

TEST(ReferenceRecord, AValueOfAnotherKindReadsAsZero) {
    LogCapture log;
    // Nothing is converted between kinds: 2.5 is not cut to 2 and the text "7" is not parsed as 7.
    // Both fields become 0, so "order" does not keep its default of -1 either.
    ValueDict input = Dict(R"({"id": "r", "order": 2.5, "type": 1, "defaultValue": "7"})");
    auto resource = MakeReference<ReferenceResource>(&input);
    EXPECT_EQ(resource->Order(), 0);
    EXPECT_EQ(resource->DefaultValue(), 0);
    EXPECT_TRUE(log.Contains("Can't convert 'order' to format 'long', it 'double'", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Can't convert 'defaultValue' to format 'long', it 'text'", LogLevel::Error));
}

// Designer JSON read from a file names the file and the record (nested ones after the record that
// holds them) in every line about a record, and warns about the keys no reader asks for: a
// mistyped key would otherwise leave its field at a default without a word.
TEST(ReferenceRecord, DesignerJsonFromAFileNamesWhereAndWarnsAboutUnknownKeys) {
    LogCapture log;
    // The planted mistakes are an unknown "colour", a text "amount", a mistyped "amuont" and a
    // text "order". The "icon" that the weekly record lacks gives an ordinary missing key warning.
    ValueDict file = Dict(R"({"type": 108, "items": [
        {"id": "actions.daily", "order": 1, "type": 108, "colour": "red",
         "reward": {"id": "actions.daily.reward", "priceType": "reward.universal", "resourceType": 1,
                    "resourceId": "resources.gold", "amount": "ten", "amuont": 10.0}},
        {"id": "actions.weekly", "order": "2", "type": 108}]})");
    {
        // The file name is added to lines logged while this object lives, so the read has to
        // happen inside the block.
        const JsonHelper::ReadScope scope("tessarks/actions.json", true);
        ReferenceActions actions;
        actions.Deserealize(&file);
    }
    EXPECT_TRUE(log.Contains("Can't convert 'amount' to format 'double', it 'text' (file 'tessarks/actions.json', "
                             "record 'actions.daily' > 'actions.daily.reward')",
                             LogLevel::Error));
    EXPECT_TRUE(log.Contains("Can't convert 'order' to format 'long', it 'text' (file 'tessarks/actions.json', "
                             "record 'actions.weekly')",
                             LogLevel::Error));
    EXPECT_TRUE(log.Contains("Key was not found 'icon' (file 'tessarks/actions.json', record 'actions.weekly')",
                             LogLevel::Warning));
    // An unknown key in a nested record is reported under the outer record with a dotted path,
    // unlike the conversion error above, which names both records in a chain.
    EXPECT_TRUE(log.Contains("Unknown key 'reward.amuont' (file 'tessarks/actions.json', record 'actions.daily')",
                             LogLevel::Warning));
    EXPECT_TRUE(log.Contains("Unknown key 'colour' (file 'tessarks/actions.json', record 'actions.daily')",
                             LogLevel::Warning));
    size_t unknown = 0;
    // Searching with rfind from position 0 matches only at the start of the text, and the
    // comparison adds 1 or 0. The two expected lines are for "colour" and "amuont".
    for (const auto& entry : log.Entries()) unknown += entry.text.rfind("Unknown key", 0) == 0;
    EXPECT_EQ(unknown, 2u) << "keys a record's class writes are known, its class tag included";

    // The same dictionaries read in memory give the plain lines.
    log.Clear();
    // A second collection reads the same dictionary after the scope has ended, which shows that
    // neither the file name nor the unknown key check outlives it.
    ReferenceActions again;
    again.Deserealize(&file);
    EXPECT_TRUE(log.Contains("Can't convert 'order' to format 'long', it 'text'", LogLevel::Error));
    EXPECT_FALSE(log.Contains("(file "));
    EXPECT_FALSE(log.Contains("Unknown key"));
}

TEST(ReferenceRecord, DesignerOnlyFieldsSurviveAJsonRead) {
    auto counter = Designer<ReferenceLong>(Dict(R"({"id": "longs.level", "maxValue": 50, "description": "label"})"));
    LogCapture log;
    ValueDict json = Dict(R"({"id": "longs.level", "order": 0, "type": 18, "defaultValue": 4})");
    // The JSON read sets "defaultValue" to 4 but does not touch "maxValue" and "description",
    // which came from the designer read. A record made from this JSON alone has a maximum of -1,
    // its default.
    counter->Deserealize(&json);
    EXPECT_EQ(counter->DefaultValue(), 4);
    EXPECT_EQ(counter->MaxValue(), 50);
    EXPECT_EQ(counter->Description(), "label");
    EXPECT_EQ(MakeReference<ReferenceLong>(&json)->MaxValue(), -1);
}

TEST(ReferenceRecord, AnUpgradeWrittenWithoutSettingsGetsAnEmptySet) {
    ReferenceUpgrade upgrade;
    EXPECT_EQ(upgrade.Settings(), nullptr);
    // Serialize changes the object it writes: Settings is null before the call and an empty set
    // after it. That empty set adds no key, so just the seven shared keys appear.
    ValueDict json = upgrade.Serialize();
    ASSERT_NE(upgrade.Settings(), nullptr);
    EXPECT_EQ(upgrade.Settings()->Count(), 0u);
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"id", "order", "type", "icon", "iconComplete", "name", "template"}));
}

// Points the asset root at the test data for the length of one test. The root is static state
// shared with other tests, so the old value is saved before it is replaced and put back before the
// base fixture is torn down.
class DesignerAssets : public QorvDataTest::DataWorld {
protected:
    void SetUp() override {
        DataWorld::SetUp();
        previousRoot = Engine::Assets::Root();
        Engine::Assets::SetRoot(std::string(Qorv::Testing::SourceDir()) + "/tests/data/assets");
    }
    void TearDown() override {
        Engine::Assets::SetRoot(previousRoot);
        DataWorld::TearDown();
    }
    std::filesystem::path previousRoot;
};

TEST_F(DesignerAssets, TheContainerReadsItsCollectionsFromAnAssetFile) {
    std::optional<ValueDict> fields = Engine::Assets::LoadJson("designer/office-container.json");
    ASSERT_TRUE(fields);
    LogCapture log;
    // A bad entry is counted and skipped without ending the read, so the rest of the container is
    // still filled and can be checked below.
    size_t problems = Engine::ReadFields(*container, *fields, {"designer/office-container.json", "Container", ""});
    // The number in the resources list is reported with the file and left out.
    EXPECT_EQ(problems, 1u);
    EXPECT_TRUE(log.Contains("designer/office-container.json", LogLevel::Error));
    // The index counts from zero in the file's own list: the bad entry stood second, between gold
    // and gems, and gems moves up once it is left out.
    EXPECT_TRUE(log.Contains("resources.items[1]", LogLevel::Error));

    auto* resources = container->GetRefs<ReferenceResources>(ReferenceType::Resources);
    ASSERT_NE(resources, nullptr);
    EXPECT_EQ(Ids(resources->Items()), (std::vector<std::string>{"resources.gold", "resources.gems"}));
    EXPECT_EQ(resources->GetRef<ReferenceResource>("resources.gold")->DefaultValue(), 100);
    EXPECT_EQ(resources->GetRef<ReferenceResource>("resources.gold")->Icon(), "icons/gold");
    EXPECT_FALSE(resources->GetRef<ReferenceResource>("resources.gems")->IsVisible());
    // A field the file leaves out keeps its default.
    EXPECT_EQ(resources->GetRef<ReferenceResource>("resources.gems")->ItemType(), UIItemType::ItemResource);
    EXPECT_EQ(resources->DefaultFilter(), std::vector<std::string>{"resources.gold"});
    EXPECT_EQ(resources->FilterShops(), std::vector<std::string>{"resources.gems"});
    EXPECT_TRUE(resources->FullInitialize());

    auto* longs = container->GetRefs<ReferenceLongs>(ReferenceType::Longs);
    ASSERT_NE(longs, nullptr);
    EXPECT_FALSE(longs->FullInitialize());
    EXPECT_EQ(longs->GetRef<ReferenceLong>("longs.level")->MaxValue(), 50);
    EXPECT_EQ(longs->GetRef<ReferenceLong>("longs.level")->Description(), "label_level");

    auto* departments = container->GetRefs<ReferenceDepartments>(ReferenceType::Department);
    ASSERT_NE(departments, nullptr);
    ReferenceDepartment* sales = departments->GetRef<ReferenceDepartment>("departments.sales");
    ASSERT_NE(sales, nullptr);
    EXPECT_EQ(sales->RoomReference(), "rooms.first");
    ASSERT_NE(sales->Settings(), nullptr);
    EXPECT_TRUE(sales->Settings()->Contains(SettingName::Earning));
    EXPECT_NE(container->GetRefs<ReferenceRooms>(ReferenceType::Room), nullptr);

    // A collection the file does not set stays absent; kinds the container does not hold give null.
    EXPECT_EQ(container->GetRefs(ReferenceType::Bools), nullptr);
    EXPECT_EQ(container->GetRefs(ReferenceType::Units), nullptr);
    // The resources collection is present here, but it is not a ReferenceLongs, so the typed form
    // gives null because of the class, not because of absence.
    EXPECT_EQ(container->GetRefs<ReferenceLongs>(ReferenceType::Resources), nullptr);
}

TEST_F(DesignerAssets, TheBaseContainerAnswersOnlyTheSharedKinds) {
    auto* base = world.CreateObject("Base")->AddComponent<ReferencesContainerBase>();
    base->resources = std::make_shared<ReferenceResources>();
    EXPECT_EQ(base->StaticType(), StaticType::ReferencesContainer);
    // GetRefs hands out a raw pointer to the object the container's shared pointer holds. It must
    // not be deleted by the caller and must not be used after the container lets go of the
    // collection.
    EXPECT_EQ(base->GetRefs(ReferenceType::Resources), base->resources.get());
    EXPECT_EQ(base->GetRefs(ReferenceType::Room), nullptr);
    EXPECT_EQ(base->GetRefs(ReferenceType::Units), nullptr);
    // No asset file is read in this test, so the collection is set by hand. The full container
    // answers Room from its own field, while the base above gives null for the same kind.
    container->rooms = std::make_shared<ReferenceRooms>();
    EXPECT_EQ(container->GetRefs(ReferenceType::Room), container->rooms.get());
}

} // namespace
