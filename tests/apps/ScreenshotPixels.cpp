/*
 * Decodes the picture anew on each call and samples a single pixel, without blending neighbours.
 */
#include "tests/apps/ScreenshotPixels.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>

namespace QorvWindowTest {

SDL_Color PixelAt(const std::filesystem::path& file, float x, float y) {
    SDL_Color out{0, 0, 0, 0};
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return out;
    // RGBA32 fixes the byte order in memory as R, G, B, A on any endianness, as the indexing below
    // needs.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!surface) return out;
    // The cast drops the fraction: x 0.5 in a width of 540 gives 269.5, so column 269.
    const int px = std::clamp(static_cast<int>(x * static_cast<float>(surface->w - 1)), 0, surface->w - 1);
    const int py = std::clamp(static_cast<int>(y * static_cast<float>(surface->h - 1)), 0, surface->h - 1);
    // Rows may be padded, so the step is the pitch in bytes.
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + py * surface->pitch;
    out = SDL_Color{row[px * 4], row[px * 4 + 1], row[px * 4 + 2], row[px * 4 + 3]};
    SDL_FreeSurface(surface);
    return out;
}

} // namespace QorvWindowTest
