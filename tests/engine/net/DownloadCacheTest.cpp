/*
 * Checks when DownloadCache answers from its folder and when it goes back to the network, using a
 * loopback HTTP server and a temporary data folder. A test sets the server's answer, calls Get,
 * polls until the download is done, then changes the answer or the files on disk and asks again.
 * The server's list of requests shows where a body came from: a cached answer leaves its length
 * unchanged. A second DownloadCache on the same folder plays the part of a later run, so it can
 * only rely on what was written to disk.
 */
#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/bundles/Sha256.h"
#include "engine/net/CachedDownload.h"
#include "engine/net/DownloadCache.h"
#include "engine/net/DownloadError.h"
#include "engine/net/Downloads.h"
#include "tests/engine/net/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <thread>

using Engine::CachedDownload;
using Engine::DownloadCache;
using Engine::DownloadError;
using Engine::Downloads;

namespace {

// At least 4 s of waiting (2000 rounds of 2 ms) before giving up. It returns without failing the
// test, so callers check the outcome themselves. A download that is already done is not polled at
// all.
void RunUntilDone(DownloadCache& cache, const CachedDownload& download) {
    for (int frame = 0; frame < 2000 && !download.Done(); ++frame) {
        cache.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

struct CacheFixture : ::testing::Test {
    CacheFixture() { Downloads::SetLoopbackHttpForTests(true); }
    // The body of the destructor runs before the members are destroyed, so downloads are cancelled
    // while the server still answers. The loopback switch is shared by the whole process and has
    // to be turned off for the tests that follow.
    ~CacheFixture() override {
        Downloads::CancelAll();
        Downloads::SetLoopbackHttpForTests(false);
    }
    // Declared before the cache so that the folder is there first and is destroyed last.
    Engine::TempDataFolder data;
    QorvTests::LoopbackServer server;
    DownloadCache cache{"cache/bundles"};
};

} // namespace

TEST_F(CacheFixture, SameVersionNeverTouchesTheNetworkNewVersionFetchesAgain) {
    const std::string url = server.Base() + "/b/one";
    server.Set("/b/one", {200, "first", true});
    auto first = cache.Get(url, 3);
    RunUntilDone(cache, *first);
    ASSERT_EQ(first->Error(), DownloadError::None) << first->ErrorText();
    EXPECT_FALSE(first->FromCache());
    EXPECT_EQ(first->Bytes(), "first");
    EXPECT_TRUE(Engine::Files::Exists("cache/bundles/" + DownloadCache::KeyOf(url) + ".data"));

    // The served body changes under the same address, so the bytes alone tell a cached answer from
    // a fetched one.
    server.Set("/b/one", {200, "second", true});
    DownloadCache again{"cache/bundles"}; // a later run
    auto cached = again.Get(url, 3);
    // No Poll has run: a cached answer is complete when Get returns.
    EXPECT_TRUE(cached->Done());
    EXPECT_TRUE(cached->FromCache());
    EXPECT_EQ(cached->Bytes(), "first");
    EXPECT_EQ(server.Requests().size(), 1u);

    // Only the version differs from the call above, and that is enough to cause a second request.
    auto renewed = again.Get(url, 4);
    RunUntilDone(again, *renewed);
    EXPECT_EQ(renewed->Bytes(), "second");
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(again.Get(url, 4)->Bytes(), "second");
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(CacheFixture, FailuresAndBadBodiesAreNotCached) {
    const std::string url = server.Base() + "/b/two";
    // Nothing is set for this path yet, so the server answers 404.
    auto missing = cache.Get(url, 1);
    RunUntilDone(cache, *missing);
    EXPECT_EQ(missing->Error(), DownloadError::Http);

    // A body not matching the expected digest is handed over (the caller refuses it) but not kept.
    server.Set("/b/two", {200, "forged", true});
    const std::string digest = Engine::Sha256Hex("genuine");
    auto forged = cache.Get(url, 1, digest);
    RunUntilDone(cache, *forged);
    EXPECT_EQ(forged->Bytes(), "forged");
    server.Set("/b/two", {200, "genuine", true});
    auto genuine = cache.Get(url, 1, digest);
    RunUntilDone(cache, *genuine);
    EXPECT_FALSE(genuine->FromCache());
    // The 404, the forged body and the genuine one make three requests: neither of the first two
    // left an entry that could answer a later Get.
    EXPECT_EQ(server.Requests().size(), 3u);

    // A damaged cache file is fetched again.
    ASSERT_TRUE(Engine::Files::WriteTextAtomic("cache/bundles/" + DownloadCache::KeyOf(url) + ".data", "damaged"));
    Engine::LogCapture log;
    auto refetched = cache.Get(url, 1, digest);
    RunUntilDone(cache, *refetched);
    EXPECT_FALSE(refetched->FromCache());
    EXPECT_EQ(refetched->Bytes(), "genuine");
    EXPECT_TRUE(log.Contains("damaged"));
    EXPECT_TRUE(cache.Get(url, 1, digest)->FromCache());
}

// Whatever may be downloaded is read back from the cache, whatever the saves' read limit is.
TEST_F(CacheFixture, ABodyAtTheDownloadLimitIsReadBackFromTheCache) {
    const std::string url = server.Base() + "/b/large";
    const std::string body(4096, 'L');
    server.Set("/b/large", {200, body, true});
    Downloads::SetMaxBytes(body.size());
    // A quarter of the body's size, so reading the entry back under this limit would fail.
    Engine::Files::SetReadLimit(1024);
    auto first = cache.Get(url, 1, Engine::Sha256Hex(body));
    RunUntilDone(cache, *first);
    ASSERT_EQ(first->Error(), DownloadError::None) << first->ErrorText();
    EXPECT_TRUE(first->DigestMatched());
    DownloadCache again{"cache/bundles"};
    auto cached = again.Get(url, 1, Engine::Sha256Hex(body));
    EXPECT_TRUE(cached->FromCache());
    EXPECT_EQ(cached->Bytes(), body);
    EXPECT_EQ(server.Requests().size(), 1u);
    // The fixture restores neither limit, and later tests would inherit both.
    Engine::Files::SetReadLimit(Engine::Files::DefaultReadLimit);
    Downloads::SetMaxBytes(Downloads::DefaultMaxBytes);
}

// A link, a FIFO or a folder in the place of an entry's file is moved aside once, and the body
// fetched again is cached and answers the next start.
TEST_F(CacheFixture, ABadEntryIsMovedAsideOnceAndFetchedAgain) {
    namespace fs = std::filesystem;
    const std::string url = server.Base() + "/b/bad";
    server.Set("/b/bad", {200, "good", true});
    const fs::path folder = data.Path() / "cache" / "bundles";
    const std::string key = DownloadCache::KeyOf(url);
    struct Case {
        const char* name;
        const char* suffix;
        // Makers capture nothing, so a plain function pointer holds them. They return void, which
        // ASSERT_EQ requires of the function it is used in.
        void (*make)(const fs::path&);
    } cases[] = {
        {"a link", ".data", [](const fs::path& at) { fs::create_symlink("/nonexistent-qorv-target", at); }},
        {"a FIFO", ".data", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); }},
        {"a folder", ".version", [](const fs::path& at) { fs::create_directories(at); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty folder for each case keeps the first free name for a moved entry at
        // ".corrupt-1".
        fs::remove_all(folder);
        fs::create_directories(folder);
        // A complete, valid entry comes first, so that the one file replaced below is the only
        // thing wrong with it.
        std::ofstream(folder / (key + ".version")) << "1";
        std::ofstream(folder / (key + ".data")) << "good";
        fs::remove_all(folder / (key + c.suffix));
        c.make(folder / (key + c.suffix));
        // The server is shared by the cases and its list keeps growing, so requests are counted
        // from here.
        const size_t before = server.Requests().size();
        Engine::LogCapture log;
        auto repaired = cache.Get(url, 1, Engine::Sha256Hex("good"));
        EXPECT_TRUE(log.Contains("is moved aside to", Engine::LogLevel::Warning));
        // symlink_status looks at the link itself; a plain exists would follow it to its absent
        // target and report false.
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder / (key + c.suffix + ".corrupt-1"))));
        RunUntilDone(cache, *repaired);
        EXPECT_EQ(repaired->Bytes(), "good");
        EXPECT_FALSE(repaired->FromCache());
        // Drops the warning about the move, so that the final count covers only the next cache's
        // start.
        log.Clear();
        DownloadCache next{"cache/bundles"};
        auto cached = next.Get(url, 1, Engine::Sha256Hex("good"));
        EXPECT_TRUE(cached->FromCache());
        EXPECT_EQ(cached->Bytes(), "good");
        EXPECT_EQ(server.Requests().size(), before + 1);
        EXPECT_EQ(log.Entries().size(), 0u) << "repaired for good";
    }
}
