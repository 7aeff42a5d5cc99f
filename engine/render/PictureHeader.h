#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The size a picture file states, in pixels.
struct PictureSize {
    int width = 0;
    int height = 0;
};

/// The width and height a PNG states in its first 24 bytes (the signature and the header chunk);
/// nullopt, with the reason, when they are not those of a PNG or state no size (a side of 0 or
/// beyond the format's 2^31 - 1).
std::optional<PictureSize> ReadPngSize(std::string_view bytes, std::string& reason);
/// The width and height a PNG or a JPEG states in its header, read from its first bytes without
/// decoding anything, so that a picture too large to decode is refused before it takes the memory
/// and the time. nullopt, with the reason, when the bytes are neither or their header is damaged.
std::optional<PictureSize> ReadPictureSize(std::string_view bytes, std::string& reason);
/// As above, reading at most the file's first 256 KiB (where a JPEG's frame header stands).
std::optional<PictureSize> ReadPictureSize(const std::filesystem::path& file, std::string& reason);

} // namespace Engine
