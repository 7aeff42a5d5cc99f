// Downloads and content under faults, measured.
//
// FrameWhileALargeDownloadCompletes: a 200 MB body (with its digest) arriving from a server on the
// loopback into the download cache, polled as frames would; the counters give the longest frame
// (max_frame_ms, the poll that takes the bytes, finishes the transfer, hands the body to the worker
// that hashes and writes it, and takes its result) and the frames it took. No frame may pass 16 ms:
// the run fails when one does. DigestAndWriteOnOneThread is what that frame cost when the hash and
// the write ran in it.
//
// RefuseAnOversizedPicture reads the stated size of a 1 MB file of 16384 x 16384 pixels (decoding
// it took 9.5 s and 1 GiB); RefuseAHeavyManifest opens a 64 KB archive whose manifest inflates to
// 64 MiB (parsing it took 2.2 GB and 5 s). Each must refuse within 50 ms, or the run fails.

#include "engine/ContentLimits.h"
#include "engine/Files.h"
#include "engine/ILogSink.h"
#include "engine/Log.h"
#include "engine/LogEntry.h"
#include "engine/bundles/Bundle.h"
#include "engine/bundles/BundleWriter.h"
#include "engine/bundles/Sha256.h"
#include "engine/net/DownloadCache.h"
#include "engine/net/DownloadError.h"
#include "engine/net/Downloads.h"
#include "engine/render/PictureHeader.h"
#include "tests/engine/net/LoopbackServer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Keeps the lines of the runs out of the benchmark's output.
struct QuietLog final : Engine::ILogSink {
    QuietLog() : previous(Engine::Log::SetSink(this)) {}
    ~QuietLog() override { Engine::Log::SetSink(previous); }
    void Write(const Engine::LogEntry&) override {}
    Engine::ILogSink* previous;
};

constexpr size_t LargeBody = size_t{200} * 1000 * 1000;
constexpr double FrameBudgetMs = 16.0;
constexpr double RefusalBudgetMs = 50.0;

void FrameWhileALargeDownloadCompletes(benchmark::State& state) {
    QuietLog quiet;
    const std::string body(LargeBody, 'b');
    const std::string digest = Engine::Sha256Hex(body);
    QorvTests::LoopbackServer server;
    server.Set("/large", {200, body, true});
    Engine::Downloads::SetLoopbackHttpForTests(true);
    double longest = 0.0;
    int64_t frames = 0;
    for (auto _ : state) {
        Engine::TempDataFolder folder;
        Engine::DownloadCache cache("cache");
        auto download = cache.Get(server.Base() + "/large", 1, digest);
        frames = 0;
        double slowest = 0.0;
        while (!download->Done()) {
            const Clock::time_point start = Clock::now();
            cache.Poll();
            slowest = std::max(slowest, MillisecondsSince(start));
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (download->Error() != Engine::DownloadError::None || !download->DigestMatched())
            state.SkipWithError("the download failed");
        longest = std::max(longest, slowest);
    }
    Engine::Downloads::SetLoopbackHttpForTests(false);
    state.counters["max_frame_ms"] = longest;
    state.counters["frames"] = static_cast<double>(frames);
    if (longest > FrameBudgetMs) state.SkipWithError("a frame took longer than 16 ms");
}
BENCHMARK(FrameWhileALargeDownloadCompletes)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void DigestAndWriteOnOneThread(benchmark::State& state) {
    QuietLog quiet;
    const std::string body(LargeBody, 'b');
    Engine::TempDataFolder folder;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::Sha256Hex(body));
        Engine::Files::WriteTextAtomic("cache/large.data", body);
    }
}
BENCHMARK(DigestAndWriteOnOneThread)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void RefuseAnOversizedPicture(benchmark::State& state) {
    // A PNG header stating 16384 x 16384 followed by a megabyte: the size is all that is read.
    std::string bytes("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x40\x00\x00\x00\x40\x00\x08\x06\x00\x00\x00", 29);
    bytes += std::string(1 << 20, '\0');
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "qorv-bench-huge.png";
    std::ofstream(file, std::ios::binary) << bytes;
    double slowest = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        std::string reason;
        const auto size = Engine::ReadPictureSize(file, reason);
        const bool refused = !size || size->width > Engine::ContentLimits::MaxPictureSide;
        slowest = std::max(slowest, MillisecondsSince(start));
        if (!refused) state.SkipWithError("the picture was not refused");
    }
    std::filesystem::remove(file);
    state.counters["max_ms"] = slowest;
    if (slowest > RefusalBudgetMs) state.SkipWithError("the refusal took longer than 50 ms");
}
BENCHMARK(RefuseAnOversizedPicture)->Unit(benchmark::kMicrosecond);

void RefuseAHeavyManifest(benchmark::State& state) {
    QuietLog quiet;
    Engine::BundleWriter writer;
    writer.Add("one.bin", "data", "1");
    writer.SetManifest(std::string(size_t{64} << 20, ' ') + "{\"entries\": []}");
    const std::string archive = writer.Finish();
    double slowest = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const bool refused = Engine::Bundle::Open(archive, "heavy") == nullptr;
        slowest = std::max(slowest, MillisecondsSince(start));
        if (!refused) state.SkipWithError("the bundle was not refused");
    }
    state.counters["archive_kb"] = static_cast<double>(archive.size()) / 1024.0;
    state.counters["max_ms"] = slowest;
    if (slowest > RefusalBudgetMs) state.SkipWithError("the refusal took longer than 50 ms");
}
BENCHMARK(RefuseAHeavyManifest)->Unit(benchmark::kMicrosecond);

} // namespace
