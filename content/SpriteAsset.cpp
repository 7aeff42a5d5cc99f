#include "content/SpriteAsset.h"

#include "content/AssetFiles.h"
#include "engine/Assets.h"
#include "engine/Log.h"

#include <array>
#include <cstdint>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace Qorv {

namespace {

// The eight bytes every PNG file starts with.
constexpr std::string_view PngSignature("\x89PNG\r\n\x1a\n", 8);
// Signature, then the header chunk: length (4), type "IHDR" (4), width (4), height (4).
constexpr size_t PngSizeEnd = 24;
// The header chunk's data is always 13 bytes long.
constexpr uint32_t IhdrLength = 13;
// PNG limits each side to 2^31 - 1 pixels.
constexpr uint32_t PngMaxSide = 0x7fffffffu;

uint32_t BigEndian(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

struct PngSize {
    uint32_t width = 0;
    uint32_t height = 0;
};

// Width and height from the first bytes of a PNG file (the signature and the header chunk);
// nullopt, with the reason in problem, when they are not those of a PNG.
std::optional<PngSize> ReadPngSize(std::string_view bytes, std::string& problem) {
    if (bytes.size() < PngSignature.size() || bytes.substr(0, PngSignature.size()) != PngSignature) {
        problem = "it does not start with the PNG signature";
        return std::nullopt;
    }
    if (bytes.size() < PngSizeEnd) {
        problem = "it ends before its header";
        return std::nullopt;
    }
    if (BigEndian(bytes, 8) != IhdrLength || bytes.substr(12, 4) != "IHDR") {
        problem = "its first chunk is not the header";
        return std::nullopt;
    }
    PngSize size{BigEndian(bytes, 16), BigEndian(bytes, 20)};
    if (size.width == 0 || size.height == 0 || size.width > PngMaxSide || size.height > PngMaxSide) {
        problem = "its header gives a size of " + std::to_string(size.width) + " x " + std::to_string(size.height);
        return std::nullopt;
    }
    return size;
}

// The first bytes of a file (fewer when it is shorter); nullopt when it cannot be opened.
std::optional<std::string> ReadStart(const std::filesystem::path& file, size_t count) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

// One border side: a finite number of at least 0 (whole numbers and fractions both count).
std::optional<float> Side(const Engine::Value& value) {
    double number = 0.0;
    if (const int64_t* whole = value.AsLong()) number = static_cast<double>(*whole);
    else if (const double* fraction = value.AsDouble()) number = *fraction;
    else return std::nullopt;
    if (!std::isfinite(number) || number < 0.0) return std::nullopt;
    return static_cast<float>(number);
}

// The border of the sidecar beside a picture, when it has one that holds; else 0. The painter
// stretches the middle between the borders, so a border wider or taller than the picture is
// refused rather than drawn inside out.
glm::vec4 SidecarBorder(const std::string& picture, glm::vec2 size) {
    const std::string sidecar = picture + ".json";
    std::optional<std::filesystem::path> full = Engine::Assets::Resolve(sidecar);
    std::error_code ec;
    if (!full || !std::filesystem::exists(*full, ec)) return glm::vec4(0.0f);
    const std::string ignored = "; the picture is loaded without a border";
    std::optional<Engine::ValueDict> document = Engine::Assets::LoadJson(sidecar);
    if (!document) {
        Engine::Log::Error(sidecar + ": the sidecar cannot be read" + ignored);
        return glm::vec4(0.0f);
    }
    const Engine::Value* border = document->Find("border");
    const Engine::ValueList* sides = border ? border->AsList() : nullptr;
    std::array<float, 4> read{};
    bool valid = sides && sides->size() == 4;
    for (size_t i = 0; valid && i < 4; ++i) {
        std::optional<float> side = Side((*sides)[i]);
        valid = side.has_value();
        if (side) read[i] = *side;
    }
    if (!valid) {
        Engine::Log::Error(sidecar + ": \"border\" must be four numbers of at least 0 [left, bottom, right, top]" +
                           ignored);
        return glm::vec4(0.0f);
    }
    const glm::vec4 value(read[0], read[1], read[2], read[3]);
    if (size.x > 0.0f && (value.x + value.z > size.x || value.y + value.w > size.y)) {
        Engine::Log::Error(sidecar + ": the border does not fit in the picture of " +
                           std::to_string(static_cast<uint32_t>(size.x)) + " x " +
                           std::to_string(static_cast<uint32_t>(size.y)) + " pixels" + ignored);
        return glm::vec4(0.0f);
    }
    return value;
}

} // namespace

std::string SpriteAsset::Name() const { return std::filesystem::path(sprite.path).stem().string(); }

std::unique_ptr<SpriteAsset> SpriteAsset::Load(std::string_view resourcePath) {
    std::optional<std::string> found = AssetFiles::Find(resourcePath, {".png", ".jpg", ".jpeg"});
    if (!found) return nullptr;
    Engine::UI::Sprite sprite;
    sprite.path = std::move(*found);
    if (sprite.path.ends_with(".png")) {
        // Checked by Find: the path stays under the root and names a regular file.
        std::optional<std::filesystem::path> full = Engine::Assets::Resolve(sprite.path);
        std::optional<std::string> start = full ? ReadStart(*full, PngSizeEnd) : std::nullopt;
        std::string problem = "it cannot be read";
        std::optional<PngSize> size = start ? ReadPngSize(*start, problem) : std::nullopt;
        if (!size) {
            Engine::Log::Error(sprite.path + ": not a PNG picture (" + problem + "); it is not loaded");
            return nullptr;
        }
        sprite.size = glm::vec2(static_cast<float>(size->width), static_cast<float>(size->height));
    }
    sprite.border = SidecarBorder(sprite.path, sprite.size);
    return std::make_unique<SpriteAsset>(std::move(sprite));
}

} // namespace Qorv
