/*
 * Drives AssetBundlesLoading by hand, without a world, to check whether an entry's bytes come from
 * a local file, the download cache or the server, and what is logged when none will do. Load runs
 * one loading over the caller's entries, which are updated in place, so the tests read the outcome
 * from those same entries. The server and the cache belong to the fixture, so a second Load within
 * a test sees what the first one stored. Each entry carries the digest its bytes must match.
 */
#include "content/bundles/AssetBundlesLoading.h"
#include "content/bundles/AssetBundleData.h"
#include "core/contracts/IDevelopmentInfo.h"
#include "engine/Files.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "engine/bundles/Sha256.h"
#include "tests/engine/net/LoopbackServer.h"
#include "content/effects/Effects.h"
#include "content/scenes/Scenes.h"
#include "content/audio/Sounds.h"
#include "engine/bundles/BundleWriter.h"
#include "engine/net/Downloads.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using Engine::LogCapture;
using Engine::LogLevel;
using Qorv::AssetBundleData;
using Qorv::AssetBundlesLoading;
using Qorv::AssetBundleType;

namespace {

// Platform gives the folder in a download address: bundle version 7 and path scenes.bundle become
// "/7/Linux/scenes.bundle" after the base. The "1.0" does not appear in it.
struct TestInfo : Qorv::IDevelopmentInfo {
    std::string Version() const override { return "1.0"; }
    std::string Platform() const override { return "Linux"; }
};

// The scene name is the only thing that varies, which is enough to give two bundles different
// bytes and so different digests. The scene body can stay "{}" because no scene is loaded here.
std::string MakeBundle(const std::string& scene) {
    Engine::BundleWriter writer;
    writer.Add("Assets/Qorv/_Scenes/" + scene + ".json", "scene", "{}");
    return writer.Finish();
}

// The digest comes from the bytes passed in, which need not be the ones served. The failure test
// passes genuine bytes here and serves forged ones.
AssetBundleData Entry(std::string path, AssetBundleType type, const std::string& bytes, uint32_t version = 1) {
    AssetBundleData entry;
    entry.path = std::move(path);
    entry.type = type;
    entry.version = version;
    entry.sha256 = Engine::Sha256Hex(bytes);
    return entry;
}

struct BundlesFixture : ::testing::Test {
    BundlesFixture() { Engine::Downloads::SetLoopbackHttpForTests(true); }
    // This body runs before the members are destroyed, so running transfers are cancelled while
    // the server and the cache still exist.
    ~BundlesFixture() override {
        Engine::Downloads::CancelAll();
        Engine::Downloads::SetLoopbackHttpForTests(false);
    }
    /// Runs a loading of entries to its end, as frames would.
    void Load(std::vector<AssetBundleData>& entries, uint32_t bundleVersion = 7, bool withInfo = true) {
        AssetBundlesLoading::Settings settings;
        settings.url = server.Base();
        settings.bundleVersion = bundleVersion;
        settings.name = "AssetBundlesLoader";
        AssetBundlesLoading loading(settings, entries, cache, withInfo ? &info : nullptr);
        // The frame limit turns a loading that never ends into a failed assertion instead of a
        // hang. With 1 ms of sleep per round, the server gets at least 3 seconds to answer.
        for (int frame = 0; frame < 3000 && !loading.Finished(); ++frame) {
            loading.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A failed ASSERT returns from Load only, not from the test that called it. That test goes
        // on, with dictionary left at its former value.
        ASSERT_TRUE(loading.Finished());
        dictionary = loading.Dictionary().size();
    }
    // Members are built from top to bottom and destroyed in reverse, so the data folder is there
    // before the cache and outlives it.
    Engine::TempDataFolder data;
    QorvTests::LoopbackServer server;
    Engine::DownloadCache cache{"cache/bundles"};
    TestInfo info;
    // Size of the last loading's dictionary, copied out because the loading itself ends with Load.
    size_t dictionary = 0;
};

} // namespace

TEST_F(BundlesFixture, OneGetPerEntryWithoutALocalFileAtTheExactAddress) {
    std::string scenes = MakeBundle("Level");
    std::string units = MakeBundle("Units");
    server.Set("/7/Linux/scenes.bundle", {200, scenes, true});
    // The local path is "assetbundles/" plus the entry's path, subfolder included. Finding the
    // file there spares the request.
    ASSERT_TRUE(Engine::Files::WriteTextAtomic("assetbundles/units/all.bundle", units));
    std::vector<AssetBundleData> entries{Entry("scenes.bundle", AssetBundleType::Scenes, scenes),
                                         Entry("units/all.bundle", AssetBundleType::Units, units)};
    LogCapture log;
    Load(entries);
    EXPECT_EQ(server.Requests(), std::vector<std::string>{"GET /7/Linux/scenes.bundle"});
    EXPECT_TRUE(entries[0].loaded);
    EXPECT_TRUE(entries[1].loaded);
    EXPECT_EQ(entries[0].progress, 1.0f);
    EXPECT_TRUE(entries[0].bundle->Contains("Assets/Qorv/_Scenes/Level.json"));
    EXPECT_EQ(dictionary, 2u);
    EXPECT_TRUE(log.Contains("Try to load asset from server 'Scenes', '" + server.Base() + "/7/Linux/scenes.bundle'"));
    EXPECT_FALSE(log.Contains("Try to load asset from server 'Units'"));
    EXPECT_TRUE(log.Contains("Scenes: 100%", LogLevel::Info));

    // A later run: the same version comes from the cache, a new one is fetched again.
    std::vector<AssetBundleData> again{Entry("scenes.bundle", AssetBundleType::Scenes, scenes)};
    Load(again);
    EXPECT_TRUE(again[0].loaded);
    EXPECT_EQ(server.Requests().size(), 1u);
    // Only the version differs; bytes and digest are the same. The second request therefore shows
    // that a cached copy counts for its own version only.
    std::vector<AssetBundleData> renewed{Entry("scenes.bundle", AssetBundleType::Scenes, scenes, 2)};
    Load(renewed);
    EXPECT_TRUE(renewed[0].loaded);
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(BundlesFixture, FailuresLeaveTheEntryNotLoadedWithTheirLines) {
    std::string genuine = MakeBundle("Level");
    std::string forged = MakeBundle("Other");
    server.Set("/7/Linux/forged.bundle", {200, forged, true});
    ASSERT_TRUE(Engine::Files::WriteTextAtomic("assetbundles/local.bundle", forged));
    int closedPort = 0;
    {
        // This server lives just long enough to obtain a port. Once the block ends nothing listens
        // there, so the later connection fails at the network level rather than with an HTTP
        // status.
        QorvTests::LoopbackServer gone;
        closedPort = gone.Port();
    }
    // The four failures are a 404, wrong bytes from the server, wrong bytes in a local file, and a
    // path leaving the bundle folder.
    std::vector<AssetBundleData> entries{Entry("missing.bundle", AssetBundleType::Sounds, genuine),
                                         Entry("forged.bundle", AssetBundleType::Effects, genuine),
                                         Entry("local.bundle", AssetBundleType::Materials, genuine),
                                         Entry("../escape.bundle", AssetBundleType::Weapons, genuine)};
    LogCapture log;
    Load(entries);
    for (const AssetBundleData& entry : entries) EXPECT_FALSE(entry.loaded) << entry.path;
    const std::string base = server.Base() + "/7/Linux/";
    EXPECT_TRUE(log.Contains("HTTP Error on load 'Sounds' from '" + base + "missing.bundle' is 'HTTP status 404'",
                             LogLevel::Error));
    // A failed download leaves two lines: the HTTP error above and this one for the bundle that
    // did not come.
    EXPECT_TRUE(log.Contains("Bundle is null on load 'Sounds' from '" + base + "missing.bundle' is '!'"));
    EXPECT_TRUE(log.Contains("Bundle '" + base + "forged.bundle' refused: its SHA-256 differs", LogLevel::Error));
    // The refused local file falls back to a download (here: none on the server).
    EXPECT_TRUE(log.Contains("Bundle 'assetbundles/local.bundle' refused: its SHA-256 differs", LogLevel::Error));
    EXPECT_TRUE(log.Contains("HTTP Error on load 'Materials'"));
    EXPECT_TRUE(log.Contains("Bundle entry 'Weapons' refused: its path '../escape.bundle' has a \"..\" part"));
    // The requests are for missing, forged and local, the last after its file was refused. The
    // ".." path is turned down before any request.
    EXPECT_EQ(server.Requests().size(), 3u);

    // A network failure names the curl code.
    std::vector<AssetBundleData> network{Entry("x.bundle", AssetBundleType::Scenes, genuine)};
    AssetBundlesLoading::Settings settings;
    // bundleVersion is not set here, which is why the expected address has 0 as its version
    // folder.
    settings.url = "http://127.0.0.1:" + std::to_string(closedPort);
    AssetBundlesLoading loading(settings, network, cache, &info);
    for (int frame = 0; frame < 3000 && !loading.Finished(); ++frame) loading.Update();
    EXPECT_TRUE(log.Contains("Network Error on load 'Scenes' from '" + settings.url + "/0/Linux/x.bundle' is '",
                             LogLevel::Error));
    // Code 7 is curl's "could not connect".
    EXPECT_TRUE(log.Contains("curl code 7"));
    EXPECT_FALSE(network[0].loaded);
}

TEST_F(BundlesFixture, NoDevelopmentInfoNoDownload) {
    std::string bytes = MakeBundle("Level");
    // The bundle is on offer, so the absence of requests can only come from the missing
    // development information.
    server.Set("/7/Linux/scenes.bundle", {200, bytes, true});
    std::vector<AssetBundleData> entries{Entry("scenes.bundle", AssetBundleType::Scenes, bytes)};
    LogCapture log;
    Load(entries, 7, false);
    EXPECT_FALSE(entries[0].loaded);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(log.Contains("Put 'DevelopmentData' into 'SystemInstantiator' folder! AssetBundlesLoader",
                             LogLevel::Error));
}

// The local bundle folder and the download cache read under the bundle and download limits, not
// under the saves' read limit: a bundle that may be downloaded or opened is also read back.
TEST_F(BundlesFixture, BundlesAboveTheSavesReadLimitAreReadBack) {
    const std::string local = MakeBundle("Local");
    const std::string remote = MakeBundle("Remote");
    ASSERT_TRUE(Engine::Files::WriteTextAtomic("assetbundles/local.bundle", local));
    server.Set("/7/Linux/remote.bundle", {200, remote, true});
    // Set after the local file is written and before the first Load, so the limit is in force for
    // both the local read and the cache read.
    Engine::Files::SetReadLimit(64);
    std::vector<AssetBundleData> entries{Entry("local.bundle", AssetBundleType::Scenes, local),
                                         Entry("remote.bundle", AssetBundleType::Units, remote)};
    Load(entries);
    std::vector<AssetBundleData> again{Entry("remote.bundle", AssetBundleType::Units, remote)};
    Load(again);
    // The limit is global and has to be restored for later tests. This line is reached even if an
    // assertion inside Load fails.
    Engine::Files::SetReadLimit(Engine::Files::DefaultReadLimit);
    EXPECT_TRUE(entries[0].loaded);
    EXPECT_TRUE(entries[1].loaded);
    EXPECT_TRUE(again[0].loaded);
    EXPECT_EQ(server.Requests().size(), 1u) << "the cached copy is read back";
}
