// A save-sized document: {"items": [...]} of 10,000 small player records, about 1 MB of indented text,
// parsed into our values and written back. The bare references beside them: nlohmann-json parsing
// the same text into its own ordered document, and dumping that document indented as we write.

#include "engine/Json.h"
#include "engine/Value.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

// Record i is built from its index alone, so each call gives the same document: record 41 has id
// "41", level 1 (41 % 40) and earned 10.25. The steps of 0.25 are exact in binary, so the numbers
// have short decimal forms.
Engine::Value MakeDocument() {
    Engine::ValueList items;
    items.reserve(10000);
    for (int64_t i = 0; i < 10000; ++i) {
        items.push_back(Engine::ValueDict{
            {"id", std::to_string(i)},
            {"level", i % 40},
            {"earned", static_cast<double>(i) * 0.25},
        });
    }
    return Engine::ValueDict{{"items", std::move(items)}};
}

// The text is made on the first call and kept. Callers take it before their timed loop, so
// building it is not measured, and both parsers read the same bytes.
const std::string& DocumentText() {
    static const std::string text = *Engine::Json::Write(MakeDocument());
    return text;
}

void BM_ParseAndConvert(benchmark::State& state) {
    const std::string& text = DocumentText();
    for (auto _ : state) {
        // The parsed value dies at the end of each pass, so freeing it is timed along with the
        // parse.
        auto value = Engine::Json::Parse(text);
        benchmark::DoNotOptimize(value);
        if (!value) state.SkipWithError("parse failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseAndConvert)->Unit(benchmark::kMillisecond);

void BM_ConvertAndWrite(benchmark::State& state) {
    const Engine::Value document = MakeDocument();
    size_t size = 0;
    for (auto _ : state) {
        auto text = Engine::Json::Write(document);
        benchmark::DoNotOptimize(text);
        if (!text) state.SkipWithError("write failed");
        // The text is gone after the pass, so its length is kept for the byte rate; a failed write
        // counts as 0 bytes.
        size = text ? text->size() : 0;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_ConvertAndWrite)->Unit(benchmark::kMillisecond);

void BM_RawParse(benchmark::State& state) {
    const std::string& text = DocumentText();
    // The temporary document is freed within the pass, as in BM_ParseAndConvert.
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_RawParse)->Unit(benchmark::kMillisecond);

void BM_RawDump(benchmark::State& state) {
    // ordered_json keeps keys in the order read, where plain nlohmann::json would sort them.
    const auto document = nlohmann::ordered_json::parse(DocumentText());
    size_t size = 0;
    for (auto _ : state) {
        std::string text = document.dump(4);
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}
BENCHMARK(BM_RawDump)->Unit(benchmark::kMillisecond);

} // namespace
