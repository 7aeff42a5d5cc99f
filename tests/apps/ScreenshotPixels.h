#pragma once

// Reading the pictures the window tests save.

#include <SDL.h>

#include <filesystem>

namespace QorvWindowTest {

/// The colour of a saved picture at a point given in fractions of its size (x right, y down; held
/// to the picture); all zero when the file cannot be read.
SDL_Color PixelAt(const std::filesystem::path& file, float x, float y);

} // namespace QorvWindowTest
