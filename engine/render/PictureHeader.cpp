#include "engine/render/PictureHeader.h"

#include <cstdint>
#include <fstream>

namespace Engine {

namespace {

// The part of a file a picture's size is looked for in; a JPEG's metadata (a thumbnail, colour
// profiles) may stand before its frame header.
constexpr size_t HeadBytes = 256 * 1024;

constexpr std::string_view PngSignature("\x89PNG\r\n\x1a\n", 8);

uint32_t Big32(std::string_view bytes, size_t at) {
    return (uint32_t{static_cast<unsigned char>(bytes[at])} << 24) |
           (uint32_t{static_cast<unsigned char>(bytes[at + 1])} << 16) |
           (uint32_t{static_cast<unsigned char>(bytes[at + 2])} << 8) | uint32_t{static_cast<unsigned char>(bytes[at + 3])};
}

uint32_t Big16(std::string_view bytes, size_t at) {
    return (uint32_t{static_cast<unsigned char>(bytes[at])} << 8) | uint32_t{static_cast<unsigned char>(bytes[at + 1])};
}

// PNG limits a side to 2^31 - 1 pixels (JPEG to 65535); a side of 0 is no picture.
std::optional<PictureSize> Sized(uint32_t width, uint32_t height, std::string& reason) {
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) {
        reason = "its header gives a size of " + std::to_string(width) + " x " + std::to_string(height);
        return std::nullopt;
    }
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PictureSize> JpegSize(std::string_view bytes, std::string& reason) {
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) break;
        const unsigned char marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        // Markers without a length: restart markers, start of image, the temporary marker.
        if ((marker >= 0xD0 && marker <= 0xD8) || marker == 0x01) {
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) break; // the end, or the scan: no frame header before it
        const uint32_t length = Big16(bytes, at + 2);
        if (length < 2) break;
        // Start of frame, any kind (not DHT 0xC4, JPG 0xC8, DAC 0xCC): precision, height, width.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > bytes.size()) break;
            return Sized(Big16(bytes, at + 7), Big16(bytes, at + 5), reason);
        }
        at += 2 + length;
    }
    reason = "no JPEG frame header was found in its first " + std::to_string(HeadBytes / 1024) + " KiB";
    return std::nullopt;
}

} // namespace

std::optional<PictureSize> ReadPngSize(std::string_view bytes, std::string& reason) {
    if (bytes.substr(0, PngSignature.size()) != PngSignature) {
        reason = "it does not start with the PNG signature";
        return std::nullopt;
    }
    // Signature (8), the header chunk's length (4, always 13) and type (4), then width and height.
    if (bytes.size() < 24) {
        reason = "it ends before its header";
        return std::nullopt;
    }
    if (Big32(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") {
        reason = "its first chunk is not the header";
        return std::nullopt;
    }
    return Sized(Big32(bytes, 16), Big32(bytes, 20), reason);
}

std::optional<PictureSize> ReadPictureSize(std::string_view bytes, std::string& reason) {
    if (bytes.substr(0, PngSignature.size()) == PngSignature) return ReadPngSize(bytes, reason);
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF)
        return JpegSize(bytes, reason);
    reason = "it is neither a PNG nor a JPEG";
    return std::nullopt;
}

std::optional<PictureSize> ReadPictureSize(const std::filesystem::path& file, std::string& reason) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        reason = "it cannot be opened";
        return std::nullopt;
    }
    std::string head(HeadBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    return ReadPictureSize(std::string_view(head), reason);
}

} // namespace Engine
