/*
 * Builds asset bundles in memory and checks which ones Bundle::Open accepts. BundleWriter makes
 * the archives, well-formed through Add or deliberately wrong through AddRaw and SetManifest; Open
 * then checks entry names, the manifest, digests and sizes. A refusal gives a null bundle, a
 * logged error and, where asked for, the reason in a string. An accepted bundle is read by the
 * names in its manifest.
 */
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/bundles/Bundle.h"
#include "engine/bundles/BundleLimits.h"
#include "engine/bundles/BundleWriter.h"
#include "engine/bundles/Sha256.h"

#include <gtest/gtest.h>

using Engine::Bundle;
using Engine::BundleWriter;
using Engine::LogCapture;
using Engine::LogLevel;

// The strings are compared exactly, so a digest must come out as 64 lower-case hex digits, the
// same form the manifests below carry.
TEST(Sha256, KnownDigests) {
    EXPECT_EQ(Engine::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Engine::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Bundle, OpensAndReadsByManifestName) {
    BundleWriter writer;
    writer.Add("assets/qorv/_scenes/level.scene", "scene", "{\"objects\":[]}");
    // The explicit length of 3 keeps the NUL byte; built from the literal alone the string would
    // end after the a. Reading it back shows that content is handled as bytes and not as C text.
    writer.Add("assets/qorv/_assetbundles/ship.prefab", "template", std::string("a\0b", 3));
    // AddRaw puts an entry into the archive without listing it in the manifest, hence two entries
    // below and not three.
    writer.AddRaw("unlisted.txt", "not in the manifest");
    std::string archive = writer.Finish();
    ASSERT_FALSE(archive.empty());

    LogCapture log;
    auto bundle = Bundle::Open(archive, "fixture");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    ASSERT_EQ(bundle->Entries().size(), 2u);
    ASSERT_NE(bundle->Read("assets/qorv/_assetbundles/ship.prefab"), nullptr);
    EXPECT_EQ(*bundle->Read("assets/qorv/_assetbundles/ship.prefab"), std::string("a\0b", 3));
    EXPECT_EQ(bundle->NamesOfType("scene"), std::vector<std::string>{"assets/qorv/_scenes/level.scene"});
    // Only manifest names are readable: neither an unlisted entry nor the manifest itself.
    EXPECT_EQ(bundle->Read("unlisted.txt"), nullptr);
    EXPECT_EQ(bundle->Read("manifest.json"), nullptr);
    // Names are compared with their case, so a different spelling of the same path is another
    // name.
    EXPECT_FALSE(bundle->Contains("ASSETS/qorv/_scenes/level.scene"));
}

TEST(Bundle, RefusesForgedArchives) {
    // The listed a.txt is valid, so the raw entry's name is the one reason to refuse the archive,
    // even though the manifest does not mention that entry.
    auto withRaw = [](std::string name) {
        BundleWriter w;
        w.Add("a.txt", "text", "a");
        w.AddRaw(std::move(name), "x");
        return w.Finish();
    };
    // SetManifest puts the given text in place of the written manifest, while a.txt really holds
    // the byte a.
    auto withManifest = [](std::string manifest) {
        BundleWriter w;
        w.AddRaw("a.txt", "a");
        w.SetManifest(std::move(manifest));
        return w.Finish();
    };
    // The true digest of a.txt's content, so the cases about names fail on the name and not on a
    // digest mismatch.
    const std::string digestA = Engine::Sha256Hex("a");
    struct Case {
        const char* what;
        std::string archive;
        // A fragment of the expected reason. It ties each archive to its own check; a refusal for
        // some other reason fails the test.
        const char* line;
    } cases[] = {
        {"zip entry ../x", withRaw("../x"), "\"..\" part"},
        {"zip entry inside/../../x", withRaw("inside/../../x"), "\"..\" part"},
        {"absolute zip entry", withRaw("/etc/x"), "absolute path"},
        {"backslash zip entry", withRaw("..\\x"), "backslash"},
        {"digest mismatch",
         withManifest(R"({"entries":[{"name":"a.txt","type":"text","sha256":")" + Engine::Sha256Hex("b") + "\"}]}"),
         "does not match its digest"},
        {"manifest name with NUL",
         withManifest(R"({"entries":[{"name":"a.txt\u0000.png","type":"text","sha256":")" + digestA + "\"}]}"),
         "NUL"},
        {"manifest name ..", withManifest(R"({"entries":[{"name":"../a.txt","type":"text","sha256":")" + digestA + "\"}]}"),
         "\"..\" part"},
        {"listed but missing",
         withManifest(R"({"entries":[{"name":"b.txt","type":"text","sha256":")" + digestA + "\"}]}"), "lacks it"},
        {"digest not hex", withManifest(R"({"entries":[{"name":"a.txt","type":"text","sha256":"xyz"}]})"), "hex"},
        {"malformed manifest", withManifest("{not json"), "malformed"},
        {"not a zip", std::string("PK\x03\x04 this is no archive"), "zip archive"},
    };
    for (const Case& c : cases) {
        // An empty string would mean the writer failed, and Open would then refuse it for a reason
        // that has nothing to do with the case.
        ASSERT_FALSE(c.archive.empty()) << c.what;
        LogCapture log;
        std::string error;
        EXPECT_EQ(Bundle::Open(c.archive, "forged", {}, &error), nullptr) << c.what;
        EXPECT_NE(error.find(c.line), std::string::npos) << c.what << ": " << error;
        EXPECT_TRUE(log.Contains("Bundle 'forged' refused", LogLevel::Error)) << c.what;
    }
}

TEST(Bundle, SizeLimits) {
    BundleWriter writer;
    // The two contents come to 5000 + 1 = 5001 bytes, and the limits below are set around these
    // numbers.
    writer.Add("big.bin", "data", std::string(5000, 'z'));
    writer.Add("small.bin", "data", "s");
    std::string archive = writer.Finish();
    LogCapture log;
    Engine::BundleLimits entryLimit;
    // 4096 is below the 5000 bytes of big.bin, so one entry alone breaks this limit.
    entryLimit.maxEntryBytes = 4096;
    EXPECT_EQ(Bundle::Open(archive, "big", entryLimit), nullptr);
    Engine::BundleLimits totalLimit;
    // Each entry fits into 5000 bytes by itself; their sum of 5001 does not.
    totalLimit.maxTotalBytes = 5000;
    EXPECT_EQ(Bundle::Open(archive, "big", totalLimit), nullptr);
    Engine::BundleLimits archiveLimit;
    // This limit applies to the archive's own size, which is why it is taken from the finished
    // string and not from the contents.
    archiveLimit.maxArchiveBytes = archive.size() - 1;
    EXPECT_EQ(Bundle::Open(archive, "big", archiveLimit), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains("above the limit", LogLevel::Error));
    Engine::BundleLimits exact;
    // A total equal to the limit is accepted: 5001 passes where 5000 was refused.
    exact.maxTotalBytes = 5001;
    EXPECT_NE(Bundle::Open(archive, "big", exact), nullptr);
}

// The sizes an archive states are checked as a whole before anything is inflated, and a manifest
// above its small limit is refused before it is parsed; each refusal names its limit.
TEST(Bundle, StatedSizesAndTheManifestAreCheckedFirst) {
    BundleWriter writer;
    // The one-byte entry is added first, so a limit of 1 is used up exactly by it and big.bin
    // finds no room left.
    writer.Add("small.bin", "data", "s");
    writer.Add("big.bin", "data", std::string(5000, 'z'));
    const std::string archive = writer.Finish();
    BundleWriter padded;
    padded.Add("one.bin", "data", "1");
    // Leading spaces are valid JSON, so nothing but its size speaks against this manifest. The
    // text after them has 15 characters, which gives the MaxManifestBytes + 15 in the expected
    // line.
    padded.SetManifest(std::string(Engine::ContentLimits::MaxManifestBytes, ' ') + "{\"entries\": []}");
    const std::string heavyManifest = padded.Finish();
    Engine::BundleLimits total;
    total.maxTotalBytes = 5000;
    Engine::BundleLimits exactlyFull;
    exactlyFull.maxTotalBytes = 1;
    struct Case {
        const char* what;
        const std::string& archive;
        Engine::BundleLimits limits;
        std::string line;
    } cases[] = {
        {"the sum", archive, total, "the assets it lists are 5001 bytes in all, above the limit of 5000"},
        {"full after the first", archive, exactlyFull, "are 5001 bytes in all, above the limit of 1"},
        {"the manifest", heavyManifest, {},
         "its manifest cannot be read: it is " + std::to_string(Engine::ContentLimits::MaxManifestBytes + 15) +
             " bytes, above the limit of " + std::to_string(Engine::ContentLimits::MaxManifestBytes)},
    };
    for (const Case& c : cases) {
        LogCapture log;
        std::string error;
        EXPECT_EQ(Bundle::Open(c.archive, "sized", c.limits, &error), nullptr) << c.what;
        EXPECT_NE(error.find(c.line), std::string::npos) << c.what << ": " << error;
        // One refusal logs one error, even when a limit is broken by several entries together.
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.what;
    }
}
