#pragma once

#include "engine/ui/DrawList.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine::Desktop {

/// Paints a canvas's draw list with an SDL renderer, in list order, each item inside its clip.
/// Quads are a plain colour, a picture stretched over its corners, a sliced picture whose border
/// keeps its size, a radial fill cut as a fan about its origin. Upright rectangles that show whole
/// texels are copied (SDL_RenderCopyF, cheap without a graphics card); rotated ones, fans and cut
/// texels are triangles (SDL_RenderGeometry). Text runs are rendered with the font library and drawn at their baseline, tinted by
/// their colour. Pictures are read from the asset folder (PNG or JPEG; a path without extension
/// finds its file, and one above the picture limit is refused unread) the first time they are
/// painted and kept as textures; a text run's texture is
/// kept per text, font, pixel size and style while it is painted and dropped after some frames
/// without it (sooner when very many are kept), so an unchanged frame uploads nothing. Main thread
/// only.
class Painter {
public:
    /// What painting has cost so far.
    struct Counters {
        /// Pictures read and uploaded as textures.
        uint64_t pictureUploads = 0;
        /// Text runs rendered and uploaded as textures.
        uint64_t textUploads = 0;
        /// Draw lists painted.
        uint64_t frames = 0;
        /// Calls that paint: copies of upright rectangles, and geometry batches (items sharing a
        /// texture and a clip) for the rest.
        uint64_t batches = 0;
    };

    /// Frames a text run's texture is kept without being painted.
    static constexpr uint64_t kTextFramesKept = 300;
    /// Text textures kept at most beyond those of the last frame: texts that change every frame
    /// (a counter running up) let go of their old runs early.
    static constexpr size_t kTextsKeptMax = 4096;

    /// A painter on a renderer it does not own (it must outlive the painter).
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Clears the renderer's output to the background colour and paints the list over it; with
    /// clear false it paints over what the output holds (the 3D view drawn before it).
    void Paint(const UI::DrawList& list, bool clear = true);
    /// The colour behind everything (default black).
    void SetBackground(UI::Color color) { background = color; }
    UI::Color Background() const { return background; }

    /// Widest and tallest picture decoded, in pixels (0 or less: ContentLimits::MaxPictureSide). A
    /// picture whose header states more is refused with one line, before it is decoded, and painted
    /// as a plain quad; one that states no size (neither PNG nor JPEG) is refused too.
    void SetPictureLimit(int side);
    int PictureLimit() const;
    /// Forgets every texture (the renderer lost them); they are made again when painted.
    void DropTextures();
    const Counters& Stats() const { return counters; }
    /// Textures kept now: pictures (missing ones included) and text runs.
    size_t PicturesKept() const;
    size_t TextsKept() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
    Counters counters;
    UI::Color background{0.0f, 0.0f, 0.0f, 1.0f};
};

} // namespace Engine::Desktop
