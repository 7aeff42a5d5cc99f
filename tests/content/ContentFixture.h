#pragma once

// A world with the log captured over a temporary asset root that tests write files into.

#include "engine/Assets.h"
#include "engine/Files.h"
#include "tests/core/CoreFixture.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace ContentTest {

/// The start of a PNG file of the given size: its signature and header chunk (all a sprite's
/// size is read from; the pixels are never looked at).
inline std::string PngBytes(uint32_t width, uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    auto put = [&bytes](uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((value >> shift) & 0xff));
    };
    put(13);
    bytes += "IHDR";
    put(width);
    put(height);
    bytes += std::string("\x08\x06\x00\x00\x00", 5);
    put(0); // the chunk's checksum, which the size reader does not check
    return bytes;
}

/// A template file of one object with the given name.
inline std::string TemplateText(const std::string& name) {
    return R"({"name": ")" + name + R"(", "object": {"name": ")" + name + R"("}})";
}

class ContentFixture : public QorvTest::CoreFixture {
protected:
    ContentFixture() : previousRoot(Engine::Assets::Root()) { Engine::Assets::SetRoot(assets.Path()); }
    ~ContentFixture() override { Engine::Assets::SetRoot(previousRoot); }

    /// Writes a file under the asset root (folders made as needed).
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((assets.Path() / path).parent_path());
        std::ofstream(assets.Path() / path, std::ios::binary) << text;
    }
    void Remove(const std::string& path) { std::filesystem::remove(assets.Path() / path); }

    /// Number of log lines holding the text.
    size_t Lines(const std::string& text) const {
        size_t n = 0;
        for (const auto& entry : log.Entries()) n += entry.text.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

private:
    // A temporary folder (it also stands in as the data folder while it lives).
    Engine::TempDataFolder assets;
    std::filesystem::path previousRoot;
};

} // namespace ContentTest
