// What the window's events become: pointer changes in screen pixels, keys, the back button, typed
// text and touches, as the canvas and the game read them in the next frame.

#include "tests/engine/ui/UiFixture.h"

#include "engine/desktop/WindowEvents.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/HeadlessInput.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"

#include <SDL.h>

namespace PlatformTest {

using namespace UiTest;
using Engine::Desktop::ToKeyCode;
using Engine::Desktop::WindowEvents;
using Engine::Platform::FrameInput;
using Engine::Platform::KeyCode;
using Engine::Platform::TouchPhase;

SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event Wheel(int x, int y, float dy, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = dy;
    e.wheel.y = static_cast<Sint32>(dy);
    e.wheel.direction = direction;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event WindowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

SDL_Event TextInput(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    return e;
}

// A window of 200 x 100 units shown on 400 x 200 pixels (a high-density display), its input
// installed as the canvas's.
class InputMapping : public UiFixture {
protected:
    InputMapping() {
        events.View().windowSize = {200, 100};
        events.View().pixelSize = {400, 200};
        Engine::UI::Input::SetCurrent(&input);
        Engine::UI::Input::SetPointers(&input);
    }
    ~InputMapping() override {
        Engine::UI::Input::SetCurrent(nullptr);
        Engine::UI::Input::SetPointers(nullptr);
    }

    std::vector<PointerInput> Taken() {
        std::vector<PointerInput> out;
        input.TakePointerInput(out);
        return out;
    }

    HeadlessInput buttons;
    FrameInput input{buttons};
    WindowEvents events{input};
};

TEST_F(InputMapping, MouseEventsBecomePointerChangesInScreenPixels) {
    struct Case {
        const char* name;
        SDL_Event event;
        PointerInput::Kind kind;
        glm::vec2 position;
        PointerButton button;
        glm::vec2 scroll;
    };
    using K = PointerInput::Kind;
    const Case cases[] = {
        // A window unit is two pixels: the point is the centre of the pixel it falls in, y turned up.
        {"top-left corner", MouseMotion(0, 0), K::Move, {0.5f, 199.5f}, PointerButton::Left, {}},
        {"bottom-right corner", MouseMotion(199, 99), K::Move, {398.5f, 1.5f}, PointerButton::Left, {}},
        {"left press", MouseButton(SDL_MOUSEBUTTONDOWN, 50, 25), K::Down, {100.5f, 149.5f}, PointerButton::Left, {}},
        {"right release", MouseButton(SDL_MOUSEBUTTONUP, 50, 25, SDL_BUTTON_RIGHT), K::Up, {100.5f, 149.5f},
         PointerButton::Right, {}},
        {"middle press", MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_MIDDLE), K::Down, {20.5f, 179.5f},
         PointerButton::Middle, {}},
        {"wheel up", Wheel(100, 50, 1.0f), K::Scroll, {200.5f, 99.5f}, PointerButton::Left, {0.0f, 1.0f}},
        {"flipped wheel", Wheel(100, 50, 2.0f, SDL_MOUSEWHEEL_FLIPPED), K::Scroll, {200.5f, 99.5f},
         PointerButton::Left, {0.0f, -2.0f}},
    };
    for (const Case& c : cases) {
        events.Handle(c.event);
        const std::vector<PointerInput> taken = Taken();
        ASSERT_FALSE(taken.empty()) << c.name;
        const PointerInput& last = taken.back();
        EXPECT_EQ(last.kind, c.kind) << c.name;
        EXPECT_EQ(last.pointerId, kMousePointerId) << c.name;
        EXPECT_EQ(last.position, c.position) << c.name;
        if (c.kind == K::Down || c.kind == K::Up) {
            EXPECT_EQ(last.button, c.button) << c.name;
        }
        EXPECT_EQ(last.scroll, c.scroll) << c.name;
    }
}

TEST_F(InputMapping, WhatTheMouseCannotMeanIsDropped) {
    // Mouse events made up from touches (the fingers come on their own), extra buttons, a wheel
    // that does not turn.
    events.Handle(MouseMotion(10, 10, SDL_TOUCH_MOUSEID));
    events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_X1));
    events.Handle(Wheel(10, 10, 0.0f));
    EXPECT_TRUE(Taken().empty());
}

TEST_F(InputMapping, TheMouseLeavingTheWindowLeavesWhatItHoveredUnlessAButtonIsHeld) {
    events.Handle(WindowEvent(SDL_WINDOWEVENT_LEAVE));
    std::vector<PointerInput> taken = Taken();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].kind, PointerInput::Kind::Move);
    EXPECT_LT(taken[0].position.x, 0.0f);

    // During a drag the window keeps the mouse: leaving changes nothing.
    events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    Taken();
    events.Handle(WindowEvent(SDL_WINDOWEVENT_LEAVE));
    EXPECT_TRUE(Taken().empty());
    events.Handle(MouseButton(SDL_MOUSEBUTTONUP, 10, 10));
    Taken();
    events.Handle(WindowEvent(SDL_WINDOWEVENT_LEAVE));
    EXPECT_EQ(Taken().size(), 1u);
}

TEST_F(InputMapping, KeysMapToKeyCodes) {
    const std::pair<SDL_Keycode, KeyCode> cases[] = {
        {SDLK_F3, KeyCode::F3},         {SDLK_F1, KeyCode::F1},         {SDLK_F12, KeyCode::F12},
        {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},      {SDLK_SPACE, KeyCode::Space},   {SDLK_RETURN, KeyCode::Return},
        {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_UP, KeyCode::UpArrow}, {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_BACKQUOTE, KeyCode::BackQuote}, {SDLK_KP_ENTER, KeyCode::KeypadEnter},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        // Keys the game has no name for.
        {SDLK_CAPSLOCK, KeyCode::None}, {SDLK_F13, KeyCode::None}, {SDLK_HASH, KeyCode::None},
    };
    for (const auto& [sdl, code] : cases) EXPECT_EQ(ToKeyCode(sdl), code) << SDL_GetKeyName(sdl);
}

TEST_F(InputMapping, AKeyIsDownInTheNextFrameHeldUntilReleasedAndEscapeIsTheBackButton) {
    events.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape)); // not before the next frame
    Step();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(input.GetButtonDown("Cancel"));
    EXPECT_TRUE(Engine::UI::Input::GetButtonDown("Cancel"));

    // A held key's repeats press nothing again.
    events.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE, true));
    Step();
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(input.GetKey(KeyCode::Escape));
    EXPECT_TRUE(input.GetButton("Cancel"));

    events.Handle(Key(SDL_KEYUP, SDLK_ESCAPE));
    Step();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(input.GetButtonUp("Cancel"));
    EXPECT_FALSE(input.GetKey(KeyCode::Escape));

    // Pressed and released between two frames: down in one frame, up in the next.
    events.Handle(Key(SDL_KEYDOWN, SDLK_F3));
    events.Handle(Key(SDL_KEYUP, SDLK_F3));
    Step();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::F3));
    EXPECT_FALSE(input.GetButtonDown("Cancel"));
    Step();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::F3));
}

TEST_F(InputMapping, TypedTextReachesAFocusedInputField) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* box = ImageBox(canvas, "Field", Rect(0, 0, 300, 40));
    SceneObject* label = Box(box, "Label", Rect(0, 0, 300, 40));
    auto* field = box->AddComponent<InputField>();
    field->SetTextComponent(label->AddComponent<Text>());
    Step();
    field->ActivateInputField();
    std::string submitted;
    field->OnEndEdit().AddListener([&](const std::string& text) { submitted = text; });

    // Text comes as text events; Backspace and Return as keys, held ones repeating.
    events.Handle(TextInput("Hé"));
    events.Handle(TextInput("llo!"));
    events.Handle(Key(SDL_KEYDOWN, SDLK_BACKSPACE));
    events.Handle(Key(SDL_KEYDOWN, SDLK_BACKSPACE, true));
    Step();
    EXPECT_EQ(field->GetText(), "Héll");
    events.Handle(Key(SDL_KEYUP, SDLK_BACKSPACE));
    events.Handle(TextInput("p"));
    events.Handle(Key(SDL_KEYDOWN, SDLK_RETURN));
    Step();
    EXPECT_EQ(submitted, "Héllp");
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(InputMapping, AClickAndADragThroughTheWindowReachTheCanvas) {
    // A window as large as the screen, one unit a pixel: window y 0 is screen y 800.
    events.View().windowSize = {1000, 800};
    events.View().pixelSize = {1000, 800};
    SceneObject* canvas = MakeCanvas();
    SceneObject* buttonObject = ImageBox(canvas, "Button", Rect(100, 600, 200, 100));
    int clicks = 0;
    buttonObject->AddComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
    SceneObject* handle = ImageBox(canvas, "Handle", Rect(500, 100, 100, 100));
    Record(handle);
    Step();

    // The button covers window rows 100 to 200.
    events.Handle(MouseMotion(150, 150));
    events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 150, 150));
    events.Handle(MouseButton(SDL_MOUSEBUTTONUP, 152, 151));
    Step();
    EXPECT_EQ(clicks, 1);

    // The handle covers window rows 600 to 700; a drag in small steps.
    events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 550, 650));
    Step();
    for (int x = 560; x <= 600; x += 10) {
        events.Handle(MouseMotion(x, 650));
        Step();
    }
    events.Handle(MouseButton(SDL_MOUSEBUTTONUP, 600, 650));
    Step();
    EXPECT_EQ(Lines("Handle.OnBeginDrag").size(), 1u);
    EXPECT_GE(Lines("Handle.OnDrag").size(), 3u);
    EXPECT_EQ(Lines("Handle.OnEndDrag").size(), 1u);
    EXPECT_TRUE(Lines("Handle.OnPointerClick").empty());
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputMapping, FingersArePointersWithTheirOwnIdsAndTouchPhases) {
    // A touch of the lower left quarter of the window, and one of the upper right.
    events.Handle(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.75f));
    events.Handle(Finger(SDL_FINGERDOWN, 91, 0.75f, 0.25f));
    std::vector<PointerInput> taken = Taken();
    ASSERT_EQ(taken.size(), 4u); // a move there and a down, each
    EXPECT_EQ(taken[1].kind, PointerInput::Kind::Down);
    EXPECT_EQ(taken[1].pointerId, 0);
    EXPECT_EQ(taken[1].position, glm::vec2(100.0f, 50.0f));
    EXPECT_EQ(taken[3].pointerId, 1);
    EXPECT_EQ(taken[3].position, glm::vec2(300.0f, 150.0f));
    EXPECT_EQ(input.TouchCount(), 0); // seen from the next frame on

    Step();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);

    events.Handle(Finger(SDL_FINGERMOTION, 91, 0.5f, 0.5f));
    Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(1).position, glm::vec2(200.0f, 100.0f));

    // The first finger lifts: counted as ended in that frame, gone after; a new finger takes its id.
    events.Handle(Finger(SDL_FINGERUP, 77, 0.25f, 0.75f));
    Step();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(input.TouchCount(), 1);
    events.Handle(Finger(SDL_FINGERDOWN, 12, 0.1f, 0.1f));
    Step();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);

    // A finger that never touched moves and lifts nothing.
    Taken();
    events.Handle(Finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f));
    events.Handle(Finger(SDL_FINGERUP, 5, 0.5f, 0.5f));
    EXPECT_TRUE(Taken().empty());
}

TEST_F(InputMapping, TheWindowsOwnEventsAreNoted) {
    events.Handle(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 320, 480));
    EXPECT_TRUE(events.TakeResized());
    EXPECT_FALSE(events.TakeResized());
    EXPECT_EQ(events.View().windowSize, glm::ivec2(320, 480));
    events.Handle(WindowEvent(SDL_WINDOWEVENT_MOVED, 10, 10));
    EXPECT_TRUE(events.TakeMoved());
    SDL_Event reset{};
    reset.type = SDL_RENDER_TARGETS_RESET;
    events.Handle(reset);
    EXPECT_TRUE(events.TakeTexturesLost());

    EXPECT_FALSE(events.QuitRequested());
    events.Handle(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(events.QuitRequested());
    WindowEvents other(input);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    other.Handle(quit);
    EXPECT_TRUE(other.QuitRequested());
}

} // namespace PlatformTest
