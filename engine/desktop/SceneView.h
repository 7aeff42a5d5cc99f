#pragma once

#include "engine/ui/Rect.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class World;
}

namespace Engine::Desktop {

/// The 3D view of the window build: the flat-shaded scene (Engine::FlatScene) of the world's main
/// camera (Engine::CameraView::MainCamera), drawn with OpenGL in a GL context of its own on the
/// window, with a depth buffer, inside the camera's viewport rect cleared to ClearColor. The
/// window's SDL renderer (OpenGL as well, in its own context) paints the canvas over it afterwards,
/// so the canvas is always on top. A world without a main camera draws nothing here. Main thread
/// only.
class SceneView {
public:
    /// What the view drew in its last frame.
    struct Counters {
        uint64_t frames = 0;
        size_t renderers = 0;
        size_t triangles = 0;
    };

    /// The colour the camera's rect is cleared to (the camera keeps none of its own).
    static constexpr UI::Color ClearColor{0.55f, 0.72f, 0.9f, 1.0f};

    /// A view on a window made with SDL_WINDOW_OPENGL; nullptr and the reason when no GL context
    /// can be made. The context that was current stays current.
    static std::unique_ptr<SceneView> Create(SDL_Window* window, std::string& error);
    ~SceneView();
    SceneView(const SceneView&) = delete;
    SceneView& operator=(const SceneView&) = delete;

    /// Draws the world's scene over the whole drawable: background outside the camera's rect.
    /// False, with nothing touched, when the world has no main camera: the caller clears instead.
    /// Every GL command has finished when it returns, so what is painted next lands on top.
    bool Draw(const World& world, UI::Color background);

    const Counters& Stats() const { return counters; }

private:
    SceneView(SDL_Window* window, SDL_GLContext context) : window(window), context(context) {}

    SDL_Window* window;
    SDL_GLContext context;
    Counters counters;
};

} // namespace Engine::Desktop
