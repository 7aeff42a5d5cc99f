/*
 * Checks how integers from a remote service reach the player's number records: when they are
 * copied, which keys take part and when the listening ends. The fixture puts a profile with three
 * records and the service into the world, lists three keys for the service and gives it a scripted
 * remote. The tests then drive two inputs, the ProfileLoaded event on the profile and an update
 * from the remote, and read the record values, the change counts and the log. An update that
 * arrives before the first profile load changes no record, so tests that expect copied values load
 * the profile first.
 */
#include "tests/core/CoreFixture.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IPayer.h"
#include "core/registry/StaticBehaviour.h"
#include "data/player/DataLong.h"
#include "data/player/DataLongs.h"
#include "engine/Callbacks.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Json.h"
#include "services/remote/EngineRemoteSettingsAPI.h"
#include "services/remote/IRemoteSettingsProvider.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Qorv;
using Engine::LogLevel;

namespace {

/// The profile's place in the registry, holding the player's number records.
class TestProfile : public StaticBehaviour, public IPayer {
public:
    using IPayer::GetDatas;

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::ProfileCommon; }
    int64_t GetDependence(ReferenceType, const std::string&) override { return 0; }
    // Only Longs has a collection in this profile; a request for another type gets null.
    DataCollection* GetDatas(ReferenceType type) override { return type == ReferenceType::Longs ? &longs : nullptr; }

    /// Adds a number record of that designer id; counts its change notifications.
    DataLong* AddLong(const std::string& id, int64_t value) {
        auto record = std::make_unique<DataLong>();
        record->SetId(id);
        record->SetReferenceId(id);
        record->SetType(ReferenceType::Longs);
        record->SetValue(value);
        DataLong* raw = record.get();
        // Added after SetValue, so the starting value is not counted. The id is captured by value
        // because the handler outlives the parameter.
        raw->OnChangedItem.Add([this, id] { ++changes[id]; });
        longs.Add(std::move(record));
        return raw;
    }

    DataLongs longs;
    std::map<std::string, int> changes;
};

/// A remote service whose values and updates the test drives.
class TestRemote : public IRemoteSettingsProvider {
public:
    Engine::CallbackToken AddUpdated(std::function<void()> handler) override {
        // Counts subscriptions made, and a removal does not lower it, so a handler that was
        // removed and added again would still show.
        ++added;
        return updated.Add(std::move(handler));
    }
    void RemoveUpdated(Engine::CallbackToken token) override { updated.Remove(token); }
    bool HasKey(std::string_view key) const override { return values.contains(std::string(key)); }
    int64_t GetInt(std::string_view key) const override {
        const auto it = values.find(std::string(key));
        // A missing key reads as 0, the same as a stored 0; only HasKey tells the two apart.
        return it == values.end() ? 0 : it->second;
    }
    /// Reports an update with new values.
    void Update(std::map<std::string, int64_t> next) {
        // The whole map is replaced, not merged, so a key absent from the new values has no remote
        // value any more. It is replaced before the handlers run, so they read the new numbers.
        values = std::move(next);
        updated.Invoke();
    }

    std::map<std::string, int64_t> values;
    Engine::Callbacks<> updated;
    int added = 0;
};

class RemoteSettings : public QorvTest::CoreFixture {
protected:
    void SetUp() override {
        profile = Create<TestProfile>("Profile");
        a = profile->AddLong("longs.a", 5);
        b = profile->AddLong("longs.b", 7);
        unlisted = profile->AddLong("longs.unlisted", 9);
        service = Create<EngineRemoteSettingsAPI>("RemoteSettings");
        // The key without a record stands between the two others: if skipping it ended the loop,
        // longs.b would stay uncopied.
        const auto parsed = Engine::Json::Parse(R"({"longKeys": ["longs.a", "longs.missing", "longs.b"]})");
        ASSERT_TRUE(parsed && parsed->AsDict());
        ASSERT_EQ(Engine::ReadFields(*service, *parsed->AsDict()), 0u);
        service->SetProvider(remote);
        // Assigned directly rather than through Update, so no handler runs. The unlisted key has a
        // value too: its record stays at 9 because of the list, not for want of a value.
        remote->values = {{"longs.a", 12}, {"longs.b", 70}, {"longs.missing", 3}, {"longs.unlisted", 1}};
        Step();
    }
    void ProfileLoaded() { profile->Event(Message::ProfileLoaded, {}); }
    std::vector<int64_t> Values() const { return {a->Value(), b->Value(), unlisted->Value()}; }

    // The fixture keeps its own share, so the remote can still be inspected after the service is
    // destroyed.
    std::shared_ptr<TestRemote> remote = std::make_shared<TestRemote>();
    TestProfile* profile = nullptr;
    EngineRemoteSettingsAPI* service = nullptr;
    DataLong* a = nullptr;
    DataLong* b = nullptr;
    DataLong* unlisted = nullptr;
};

} // namespace

TEST_F(RemoteSettings, ListedIntegersAreCopiedOnceTheProfileLoadsAndAtEveryUpdate) {
    struct Stage {
        const char* name;
        std::function<void()> act;
        std::vector<int64_t> expected;
    };
    // The stages run in order on the same records. The first leaves 40 and 41 waiting in the
    // remote, and the profile load then copies those rather than the 12 and 70 from SetUp.
    const std::vector<Stage> stages = {
        {"an update before the profile loads", [&] { remote->Update({{"longs.a", 40}, {"longs.b", 41}}); },
         {5, 7, 9}},
        {"profile loaded", [&] { ProfileLoaded(); }, {40, 41, 9}},
        {"a later update overwrites again",
         [&] { remote->Update({{"longs.a", 100}, {"longs.b", -3}, {"longs.unlisted", 0}}); }, {100, -3, 9}},
        {"a key without a remote value keeps its record", [&] { remote->Update({{"longs.b", 8}}); }, {100, 8, 9}},
    };
    for (const Stage& stage : stages) {
        stage.act();
        EXPECT_EQ(Values(), stage.expected) << stage.name;
    }
    // longs.a goes 5, 40, 100 and is left out of the last update, which makes two changes; longs.b
    // goes 7, 41, -3, 8, which makes three.
    EXPECT_EQ(profile->changes["longs.a"], 2) << "each value set announces the change";
    EXPECT_EQ(profile->changes["longs.b"], 3);
    EXPECT_EQ(profile->changes["longs.unlisted"], 0);
    EXPECT_FALSE(profile->longs.Contains("longs.missing")) << "a key without a record is not added";
    EXPECT_TRUE(log.Entries().empty()) << "skipped keys are skipped silently";
}

TEST_F(RemoteSettings, DebugLogsEachAppliedValue) {
    service->debug = true;
    ProfileLoaded();
    EXPECT_TRUE(log.Contains("Set long 'longs.a' from remote as '12'", LogLevel::Info));
    EXPECT_TRUE(log.Contains("Set long 'longs.b' from remote as '70'", LogLevel::Info));
    EXPECT_EQ(log.Entries().size(), 2u);
}

TEST_F(RemoteSettings, ASecondProfileLoadAppliesAgainWithoutASecondHandler) {
    ProfileLoaded();
    ProfileLoaded();
    EXPECT_EQ(remote->added, 1);
    remote->Update({{"longs.a", 1}});
    // The second load sets 12 over 12 and still counts as a change.
    EXPECT_EQ(profile->changes["longs.a"], 3) << "two loads and one update, each applied once";
}

TEST_F(RemoteSettings, WithoutARemoteServiceTheRecordsStayAsTheyAre) {
    // Replaces the remote connected in SetUp; were it still in use, the load would give 12 and 70.
    service->SetProvider(nullptr);
    ProfileLoaded();
    EXPECT_EQ(Values(), (std::vector<int64_t>{5, 7, 9}));
}

TEST_F(RemoteSettings, DestructionStopsListeningToTheRemoteServiceAndTheProfile) {
    ProfileLoaded();
    world.Destroy(service->Owner());
    Step();
    EXPECT_EQ(remote->updated.Count(), 0u);
    EXPECT_TRUE(profile->Subscribers().empty());
    // Both inputs are driven once more. The 12 dates from the load before the destruction, and a
    // handler left behind would turn it into 1.
    remote->Update({{"longs.a", 1}});
    ProfileLoaded();
    EXPECT_EQ(a->Value(), 12);
}
