#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/bundles/Sha256.h"
#include "engine/net/DownloadCache.h"
#include "tests/engine/net/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using Engine::CachedDownload;
using Engine::DownloadCache;
using Engine::DownloadError;
using Engine::Downloads;

namespace {

void RunUntilDone(DownloadCache& cache, const CachedDownload& download) {
    for (int frame = 0; frame < 2000 && !download.Done(); ++frame) {
        cache.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

struct CacheFixture : ::testing::Test {
    CacheFixture() { Downloads::SetLoopbackHttpForTests(true); }
    ~CacheFixture() override {
        Downloads::CancelAll();
        Downloads::SetLoopbackHttpForTests(false);
    }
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

    server.Set("/b/one", {200, "second", true});
    DownloadCache again{"cache/bundles"}; // a later run
    auto cached = again.Get(url, 3);
    EXPECT_TRUE(cached->Done());
    EXPECT_TRUE(cached->FromCache());
    EXPECT_EQ(cached->Bytes(), "first");
    EXPECT_EQ(server.Requests().size(), 1u);

    auto renewed = again.Get(url, 4);
    RunUntilDone(again, *renewed);
    EXPECT_EQ(renewed->Bytes(), "second");
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(again.Get(url, 4)->Bytes(), "second");
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(CacheFixture, FailuresAndBadBodiesAreNotCached) {
    const std::string url = server.Base() + "/b/two";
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
