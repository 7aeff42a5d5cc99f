#include "content/SpriteAsset.h"

#include "content/AssetFiles.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/render/PictureHeader.h"

#include <array>
#include <cstdint>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace Qorv {

namespace {

// The first bytes of a PNG that state its size: the signature and the header chunk.
constexpr size_t PngSizeEnd = 24;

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
        std::optional<Engine::PictureSize> size = start ? Engine::ReadPngSize(*start, problem) : std::nullopt;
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
