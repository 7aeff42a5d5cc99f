/*
 * Turns SDL events into calls on the input object and into flags about the window. Handle is the
 * entry point: keys pass through ToKeyCode, mouse buttons through ToButton, and pointer positions
 * through the view, which converts window coordinates to screen ones. A resize updates that same
 * view, so events handled after it are converted with the new size. Handle raises the quit,
 * resized, moved and textures-lost flags but does not lower them.
 */
#include "engine/desktop/WindowEvents.h"

#include <algorithm>
#include <cmath>

namespace Engine::Desktop {

using Platform::KeyCode;

KeyCode ToKeyCode(SDL_Keycode key) {
    // Printable keys and the few control characters keep their character.
    if (key >= 0 && key < 128) {
        const auto code = static_cast<KeyCode>(key);
        // A character that KeyCode has no name for becomes None, so no undefined enum value gets
        // out.
        return EnumNames<KeyCode>::IsDefined(code) ? code : KeyCode::None;
    }
    // Works by distance from F1, so F5 is KeyCode::F1 + 4. This needs F1 to F12 to be consecutive
    // in KeyCode, as they are in SDL.
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LALT: return KeyCode::LeftAlt;
    default: return KeyCode::None;
    }
}

namespace {

// Returns false for other buttons, such as the side ones, and leaves out unset, so the caller must
// check the result before reading it.
bool ToButton(uint8_t sdlButton, UI::PointerButton& out) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: out = UI::PointerButton::Left; return true;
    case SDL_BUTTON_RIGHT: out = UI::PointerButton::Right; return true;
    case SDL_BUTTON_MIDDLE: out = UI::PointerButton::Middle; return true;
    default: return false;
    }
}

} // namespace

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: quit = true; break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: quit = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Each side is kept at 1 or more: a size of 0 by 600 is stored as 1 by 600.
            view.windowSize = {std::max(1, event.window.data1), std::max(1, event.window.data2)};
            resized = true;
            break;
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: moved = true; break;
        case SDL_WINDOWEVENT_LEAVE:
            // The mouse left the window: what it hovered hears it leave. While a button is held the
            // window keeps the mouse (a drag goes on outside), so nothing changes then.
            if (mouseButtons == 0) input.MouseMove({-1.0f, -1.0f});
            break;
        default: break;
        }
        break;
    case SDL_KEYDOWN: input.KeyDown(ToKeyCode(event.key.keysym.sym), event.key.repeat != 0); break;
    case SDL_KEYUP: input.KeyUp(ToKeyCode(event.key.keysym.sym)); break;
    case SDL_TEXTINPUT: input.Text(event.text.text); break;
    case SDL_MOUSEMOTION:
        // SDL also reports touches as mouse events under this id. Fingers have their own cases
        // below, so letting these through would deliver one touch twice.
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        input.MouseMove(view.ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        // The relative step is passed on besides the position, because in SDL's relative mouse
        // mode the steps go on while the pointer stays put.
        input.MouseMotion(view.ToScreenDelta(static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel)));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        UI::PointerButton button;
        if (event.button.which == SDL_TOUCH_MOUSEID || !ToButton(event.button.button, button)) break;
        const glm::vec2 at = view.ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            // One bit per held button: left is 1, middle 2, right 4. With left and right down the
            // mask is 5, and releasing left leaves 4, so leaving the window still counts as a
            // drag.
            mouseButtons |= SDL_BUTTON(event.button.button);
            input.MouseDown(at, button);
        } else {
            mouseButtons &= ~SDL_BUTTON(event.button.button);
            input.MouseUp(at, button);
        }
        break;
    }
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
        glm::vec2 notches(event.wheel.preciseX, event.wheel.preciseY);
        // A flipped wheel reports both axes with the opposite sign; negating them gives the same
        // direction for either setting.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        input.MouseWheel(view.ToScreen(static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY)),
                         notches);
        break;
    }
    case SDL_FINGERDOWN:
        // SDL gives finger positions as fractions of the window, not pixels, hence the different
        // conversion. The finger id ties the down, move and up of one touch together.
        input.TouchDown(event.tfinger.fingerId, view.FractionToScreen(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        input.TouchMove(event.tfinger.fingerId, view.FractionToScreen(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERUP:
        input.TouchUp(event.tfinger.fingerId, view.FractionToScreen(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: texturesLost = true; break;
    default: break;
    }
}

} // namespace Engine::Desktop
