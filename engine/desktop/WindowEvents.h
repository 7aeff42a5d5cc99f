#pragma once

#include "engine/desktop/WindowView.h"
#include "engine/platform/FrameInput.h"
#include "engine/platform/KeyCode.h"

#include <SDL.h>

#include <glm/glm.hpp>

#include <cstdint>

namespace Engine::Desktop {

/// The key code of an SDL key; KeyCode::None for keys that have none.
Platform::KeyCode ToKeyCode(SDL_Keycode key);

/// Turns SDL events into input for the next frame and notes what else they mean for the window
/// (a close request, a new size, a move, lost textures). Mouse events that SDL makes up from
/// touches are dropped: the touches themselves come as fingers.
class WindowEvents {
public:
    explicit WindowEvents(Platform::FrameInput& input) : input(input) {}

    /// Feeds one event.
    void Handle(const SDL_Event& event);

    /// The sizes the coordinates are mapped with; the window sets the pixel size after a resize.
    WindowView& View() { return view; }
    const WindowView& View() const { return view; }

    /// The window's close button or the system asked to quit.
    bool QuitRequested() const { return quit; }
    /// Takes the notes since the last call: the window's size changed, it moved (maybe to another
    /// display), the renderer lost its textures.
    bool TakeResized() { return Take(resized); }
    bool TakeMoved() { return Take(moved); }
    bool TakeTexturesLost() { return Take(texturesLost); }

private:
    static bool Take(bool& flag) {
        const bool was = flag;
        flag = false;
        return was;
    }

    Platform::FrameInput& input;
    WindowView view;
    // Mouse buttons held, as a bit mask of SDL_BUTTON(n).
    uint32_t mouseButtons = 0;
    bool quit = false;
    bool resized = false;
    bool moved = false;
    bool texturesLost = false;
};

} // namespace Engine::Desktop
