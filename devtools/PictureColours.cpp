/*
 * Turns a picture path and a uv into a colour. Has and At both go through Load, which finds the
 * file, decodes it to tightly packed RGBA bytes and keeps the result in the cache, so the first
 * question about a path pays for the reading and later ones cost a map lookup.
 */
#include "devtools/PictureColours.h"

#include "engine/Assets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace Qorv {

namespace {

std::optional<std::filesystem::path> PictureFile(const std::string& path) {
    static constexpr std::array<std::string_view, 3> Extensions{".png", ".jpg", ".jpeg"};
    for (std::string_view ext : Extensions)
        if (path.ends_with(ext)) return Engine::Assets::Resolve(path);
    for (std::string_view ext : Extensions) {
        std::optional<std::filesystem::path> file = Engine::Assets::Resolve(path + std::string(ext));
        if (!file) return std::nullopt;
        std::error_code ec;
        if (std::filesystem::is_regular_file(*file, ec)) return file;
    }
    return std::nullopt;
}

} // namespace

const PictureColours::Pixels* PictureColours::Load(const std::string& sprite) {
    if (auto it = cache.find(sprite); it != cache.end()) return it->second ? &*it->second : nullptr;
    // The slot is made empty before the file is looked for, so each early return below leaves a
    // remembered failure and the path is not tried again. std::map keeps its elements in place, so
    // a returned pointer survives later insertions.
    std::optional<Pixels>& slot = cache[sprite];
    const std::optional<std::filesystem::path> file = PictureFile(sprite);
    if (!file) return nullptr;
    SDL_Surface* loaded = IMG_Load(file->string().c_str());
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    Pixels pixels;
    pixels.width = rgba->w;
    pixels.height = rgba->h;
    pixels.rgba.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4u);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad rows, so the source steps by pitch while the copy packs them at width * 4
        // bytes.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        std::copy(row, row + rgba->w * 4, pixels.rgba.begin() + static_cast<ptrdiff_t>(y) * rgba->w * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    slot = std::move(pixels);
    return &*slot;
}

bool PictureColours::Has(const std::string& sprite) { return Load(sprite) != nullptr; }

std::optional<Engine::UI::Color> PictureColours::At(const std::string& sprite, glm::vec2 uv) {
    const Pixels* pixels = Load(sprite);
    if (!pixels || pixels->width <= 0 || pixels->height <= 0) return std::nullopt;
    const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(pixels->width)), 0, pixels->width - 1);
    // Rows are stored top first while v points up, hence the flip. At a height of 100, v = 0 gives
    // row 100, which the clamp brings back to 99.
    const int y = std::clamp(static_cast<int>((1.0f - uv.y) * static_cast<float>(pixels->height)), 0, pixels->height - 1);
    const uint8_t* p = &pixels->rgba[(static_cast<size_t>(y) * static_cast<size_t>(pixels->width) + static_cast<size_t>(x)) * 4u];
    return Engine::UI::Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
}

} // namespace Qorv
