#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Desktop {

/// The size a picture file states, in pixels.
struct PictureSize {
    int width = 0;
    int height = 0;
};

/// The width and height a PNG or JPEG states in its header, read from the first bytes without
/// decoding anything, so that a picture too large to decode is refused before it takes the memory
/// and the time. nullopt, with the reason, when the bytes are neither or their header is damaged.
std::optional<PictureSize> ReadPictureSize(std::string_view bytes, std::string& reason);
/// As above, reading at most the file's first 256 KiB (where a JPEG's frame header stands).
std::optional<PictureSize> ReadPictureSize(const std::filesystem::path& file, std::string& reason);

} // namespace Engine::Desktop
