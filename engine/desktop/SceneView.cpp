/*
 * Draws the main camera's view of a world straight into a window through a second OpenGL context,
 * beside whichever context was current before. Create makes that context, Draw flattens the world
 * into opaque, line and transparent vertex lists and submits them in that order, and the
 * destructor deletes the context. The window has one current context at a time, so each of these
 * steps remembers the previous one and hands it back at the end.
 */
#include "engine/desktop/SceneView.h"

#include "engine/World.h"
#include "engine/cameras/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/FlatScene.h"

#include <SDL_opengl.h>

#include <glm/gtc/type_ptr.hpp>

#include <cmath>

namespace Engine::Desktop {

namespace {

// Width of drawn lines in pixels (fixed-function lines have no width in world units).
constexpr float kLineWidth = 2.0f;

void DrawList(const std::vector<FlatVertex>& vertices, GLenum mode) {
    if (vertices.empty()) return;
    // Position and colour are interleaved, so both pointers step by a whole FlatVertex. They point
    // into the vector's own memory, which glDrawArrays reads during the call. An empty list has to
    // leave earlier, since front() needs an element.
    glVertexPointer(3, GL_FLOAT, sizeof(FlatVertex), &vertices.front().position);
    glColorPointer(4, GL_FLOAT, sizeof(FlatVertex), &vertices.front().color);
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
}

} // namespace

std::unique_ptr<SceneView> SceneView::Create(SDL_Window* window, std::string& error) {
    SDL_GLContext previous = SDL_GL_GetCurrentContext();
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        const char* why = SDL_GetError();
        error = why && *why ? why : "no reason given";
        return nullptr;
    }
    // SDL makes a new context current as it creates it, so the earlier one is put back here.
    if (previous) SDL_GL_MakeCurrent(window, previous);
    return std::unique_ptr<SceneView>(new SceneView(window, context));
}

SceneView::~SceneView() {
    SDL_GLContext previous = SDL_GL_GetCurrentContext();
    SDL_GL_DeleteContext(context);
    if (previous && previous != context) SDL_GL_MakeCurrent(window, previous);
}

bool SceneView::Draw(const World& world, UI::Color background) {
    const Camera* camera = CameraView::MainCamera(world);
    if (!camera) return false;
    const FlatScene scene = FlatScene::Build(world, *camera);
    SDL_GLContext previous = SDL_GL_GetCurrentContext();
    // What the canvas's renderer queued is finished before this context draws on the same window.
    if (previous && previous != context) glFinish();
    if (SDL_GL_MakeCurrent(window, context) != 0) return false;

    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    // glClear obeys the depth mask and the scissor box, so depth writes must be on and the scissor
    // off for the whole drawable to be cleared.
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // The camera's rect in pixels from the bottom-left, as OpenGL counts them.
    const UI::Rect rect = camera->PixelRect();
    const GLint x = static_cast<GLint>(std::lround(rect.x)), y = static_cast<GLint>(std::lround(rect.y));
    const GLsizei w = static_cast<GLsizei>(std::lround(rect.width)), h = static_cast<GLsizei>(std::lround(rect.height));
    // A rect that rounds to nothing, such as a width of 0.4, skips the scene, yet the background
    // is still cleared and the frame counted.
    if (w > 0 && h > 0) {
        glViewport(x, y, w, h);
        // The viewport does not limit glClear; the scissor keeps the second clear inside the
        // camera's rect.
        glScissor(x, y, w, h);
        glEnable(GL_SCISSOR_TEST);
        glClearColor(ClearColor.r, ClearColor.g, ClearColor.b, ClearColor.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

        glMatrixMode(GL_PROJECTION);
        // View and projection arrive as one matrix, so the modelview matrix stays identity.
        glLoadMatrixf(glm::value_ptr(CameraView::ViewProjection(*camera)));
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_CULL_FACE);
        glShadeModel(GL_FLAT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);

        glDisable(GL_BLEND);
        DrawList(scene.opaque, GL_TRIANGLES);
        glLineWidth(kLineWidth);
        DrawList(scene.lines, GL_LINES);
        // See-through faces blend over what is behind them and hide nothing drawn after them.
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        DrawList(scene.transparent, GL_TRIANGLES);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);

        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_SCISSOR_TEST);
    }
    glFinish();
    ++counters.frames;
    counters.renderers = scene.renderers;
    // Three vertices make a triangle: 36 opaque and 6 transparent ones count as 14. Lines are left
    // out.
    counters.triangles = (scene.opaque.size() + scene.transparent.size()) / 3;
    // The canvas's renderer takes its own context back when it paints next.
    if (previous && previous != context) SDL_GL_MakeCurrent(window, previous);
    return true;
}

} // namespace Engine::Desktop
