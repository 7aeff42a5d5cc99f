#pragma once

// The asset bundle service in a world: a loopback bundle server, the development-information
// service it builds download addresses with, and helpers that make fixture bundles.

#include "content/bundles/AssetBundlesLoader.h"
#include "core/contracts/IDevelopmentInfo.h"
#include "core/registry/StaticBehaviour.h"
#include "engine/bundles/BundleEntry.h"
#include "engine/bundles/BundleWriter.h"
#include "engine/bundles/Sha256.h"
#include "engine/net/Downloads.h"
#include "tests/content/ContentFixture.h"
#include "tests/engine/net/LoopbackServer.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace ContentTest {

/// The development-information service: the platform folder of download addresses.
class DevelopmentInfoService : public Qorv::StaticBehaviour, public Qorv::IDevelopmentInfo {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::DevelopmentInfo; }
    std::string Version() const override { return "1.0"; }
    std::string Platform() const override { return "Linux"; }
};

/// A bundle archive of the given assets: (name, manifest type, bytes).
inline std::string MakeBundle(const std::vector<std::tuple<std::string, std::string, std::string>>& assets) {
    Engine::BundleWriter writer;
    for (const auto& [name, type, bytes] : assets) writer.Add(name, type, bytes);
    return writer.Finish();
}

/// A designer entry for bundle bytes at path.
inline Qorv::AssetBundleData BundleEntry(std::string path, Qorv::AssetBundleType type, const std::string& bytes,
                                         std::string extension = ".json", std::string additionalPath = {}) {
    Qorv::AssetBundleData entry;
    entry.path = std::move(path);
    entry.type = type;
    entry.version = 1;
    entry.extension = std::move(extension);
    entry.additionalPath = std::move(additionalPath);
    entry.sha256 = Engine::Sha256Hex(bytes);
    return entry;
}

class BundleServiceFixture : public ContentFixture {
protected:
    BundleServiceFixture() { Engine::Downloads::SetLoopbackHttpForTests(true); }
    ~BundleServiceFixture() override {
        Engine::Downloads::CancelAll();
        Engine::Downloads::SetLoopbackHttpForTests(false);
    }

    /// The service with these entries, started at the next frame; it survives scene loads.
    Qorv::AssetBundlesLoader& MakeService(std::vector<Qorv::AssetBundleData> entries) {
        auto* service = Create<Qorv::AssetBundlesLoader>("AssetBundlesLoader");
        service->url = server.Base();
        service->bundleVersion = 7;
        service->bundles = std::move(entries);
        return *service;
    }

    /// Steps frames (a millisecond apart, for the loopback server) until done holds, at most limit.
    bool StepUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    QorvTests::LoopbackServer server;
    DevelopmentInfoService* info = Create<DevelopmentInfoService>("DevelopmentData");
};

} // namespace ContentTest
