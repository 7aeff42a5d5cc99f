/*
 * Takes key, mouse and touch events as they arrive and answers questions about them for the
 * current frame. Summed motion and touches are stamped with the number of the coming frame, so
 * what is fed while the count is 10 shows in frame 11. Held keys and mouse buttons are kept in
 * keys, while pointer, typing and scroll events go to buttons. A finger keeps one small id from
 * TouchDown to TouchUp, and its entry outlives the lift so that the end can still be read.
 */
#include "engine/platform/FrameInput.h"

#include "engine/Time.h"
#include "engine/platform/Touch.h"
#include "engine/platform/TouchPhase.h"

#include <algorithm>
#include <string>

namespace Engine::Platform {

namespace {

// What is fed between two frames takes effect in the next one.
int64_t NextFrame() { return Time::FrameCount() + 1; }

} // namespace

bool FrameInput::GetKeyDown(KeyCode key) const { return keys.GetButtonDown(ToString(key)); }

bool FrameInput::GetKey(KeyCode key) const { return keys.GetButton(ToString(key)); }

bool FrameInput::GetKeyUp(KeyCode key) const { return keys.GetButtonUp(ToString(key)); }

void FrameInput::KeyDown(KeyCode key, bool repeat) {
    // Typing comes before the repeat test, so holding Backspace or Return keeps typing, while the
    // key itself is pressed only once.
    if (key == KeyCode::Backspace) buttons.Type("\b");
    if (key == KeyCode::Return || key == KeyCode::KeypadEnter) buttons.Type("\n");
    if (repeat || key == KeyCode::None) return;
    keys.Press(ToString(key));
    if (key == KeyCode::Escape) buttons.Press(kCancelButton);
}

void FrameInput::KeyUp(KeyCode key) {
    if (key == KeyCode::None) return;
    keys.Release(ToString(key));
    // Mirrors the press in KeyDown; without it the cancel button would stay held after Escape is
    // let go.
    if (key == KeyCode::Escape) buttons.Release(kCancelButton);
}

void FrameInput::Text(std::string_view utf8) {
    if (!utf8.empty()) buttons.Type(utf8);
}

void FrameInput::MouseMove(glm::vec2 position) { buttons.Move(position, UI::kMousePointerId); }

namespace {

// The held mouse buttons are kept among the keys under names no key has.
std::string MouseButtonName(UI::PointerButton button) { return "Mouse" + std::to_string(static_cast<int>(button)); }

} // namespace

void FrameInput::MouseDown(glm::vec2 position, UI::PointerButton button) {
    buttons.Down(position, UI::kMousePointerId, button);
    keys.Press(MouseButtonName(button));
}

void FrameInput::MouseUp(glm::vec2 position, UI::PointerButton button) {
    buttons.Up(position, UI::kMousePointerId, button);
    keys.Release(MouseButtonName(button));
}

bool FrameInput::MouseHeld(UI::PointerButton button) const { return keys.GetButton(MouseButtonName(button)); }

void FrameInput::Summed::Add(glm::vec2 delta) {
    // The first delta for a new frame drops the old sum. Deltas of 1 and 2 fed during frame 10
    // read as 3 in frame 11 and as 0 in frame 12, so a sum must be read before the next frame's
    // motion is fed.
    if (frame != NextFrame()) {
        value = glm::vec2(0.0f);
        frame = NextFrame();
    }
    value += delta;
}

glm::vec2 FrameInput::Summed::Get() const { return frame == Time::FrameCount() ? value : glm::vec2(0.0f); }

void FrameInput::MouseMotion(glm::vec2 delta) { mouseDelta.Add(delta); }

void FrameInput::MouseWheel(glm::vec2 position, glm::vec2 notches) {
    if (notches.x == 0.0f && notches.y == 0.0f) return;
    wheelDelta.Add(notches);
    buttons.Scroll(position, notches, UI::kMousePointerId);
}

bool FrameInput::Visible(const TouchState& touch) {
    const int64_t now = Time::FrameCount();
    // Both ends count: a touch with downFrame 11 and upFrame 13 is visible in frames 11, 12 and
    // 13. An upFrame of 0 means the finger is still down.
    return touch.downFrame != 0 && touch.downFrame <= now && (touch.upFrame == 0 || touch.upFrame >= now);
}

void FrameInput::PruneTouches() {
    const int64_t now = Time::FrameCount();
    std::erase_if(touches, [now](const auto& entry) { return entry.second.upFrame != 0 && entry.second.upFrame <= now; });
}

int FrameInput::FindDown(int64_t deviceFinger) const {
    // Lifted touches are skipped, so a device may reuse a finger number while the old touch is
    // still listed. Ids start at 0, which leaves -1 free for "none".
    for (const auto& [id, touch] : touches)
        if (touch.deviceFinger == deviceFinger && touch.upFrame == 0) return id;
    return -1;
}

void FrameInput::TouchDown(int64_t deviceFinger, glm::vec2 position) {
    PruneTouches();
    // A second down for a finger already held counts as a move, so buttons never gets two Downs
    // for one Up.
    if (FindDown(deviceFinger) >= 0) {
        TouchMove(deviceFinger, position);
        return;
    }
    // The lowest id no finger holds, one that lifts but has not been seen lifting included.
    int id = 0;
    while (touches.count(id)) ++id;
    TouchState& touch = touches[id];
    touch.deviceFinger = deviceFinger;
    touch.position = position;
    touch.downFrame = NextFrame();
    buttons.Down(position, id, UI::PointerButton::Left);
}

void FrameInput::TouchMove(int64_t deviceFinger, glm::vec2 position) {
    const int id = FindDown(deviceFinger);
    if (id < 0) return;
    TouchState& touch = touches[id];
    touch.position = position;
    touch.moveFrame = NextFrame();
    buttons.Move(position, id);
}

void FrameInput::TouchUp(int64_t deviceFinger, glm::vec2 position) {
    const int id = FindDown(deviceFinger);
    if (id < 0) return;
    // Down and up both fed during frame 10 give downFrame 11 and upFrame 12: Began in one frame,
    // Ended in the next.
    TouchState& touch = touches[id];
    touch.position = position;
    // A touch and a lift between the same two frames still shows the touch for one frame.
    touch.upFrame = std::max(NextFrame(), touch.downFrame + 1);
    buttons.Up(position, id, UI::PointerButton::Left);
}

void FrameInput::LiftAllTouches() {
    // The fingers are copied out first because TouchUp changes the very entries being walked.
    std::vector<std::pair<int64_t, glm::vec2>> down;
    for (const auto& [id, touch] : touches)
        if (touch.upFrame == 0) down.emplace_back(touch.deviceFinger, touch.position);
    for (const auto& [finger, position] : down) TouchUp(finger, position);
}

int FrameInput::TouchCount() const {
    int count = 0;
    for (const auto& [id, touch] : touches)
        if (Visible(touch)) ++count;
    return count;
}

Touch FrameInput::GetTouch(int index) const {
    const int64_t now = Time::FrameCount();
    for (const auto& [id, state] : touches) {
        if (!Visible(state)) continue;
        // The index counts visible touches only, in the same order TouchCount walks them; past the
        // last one a default Touch is returned.
        if (index-- > 0) continue;
        Touch touch;
        touch.fingerId = id;
        touch.position = state.position;
        // The order decides when several things fall in one frame: a finger that lands and moves
        // before the same frame reports Began, and one that moves and lifts reports Ended.
        if (state.downFrame == now) touch.phase = TouchPhase::Began;
        else if (state.upFrame == now) touch.phase = TouchPhase::Ended;
        else if (state.moveFrame == now) touch.phase = TouchPhase::Moved;
        else touch.phase = TouchPhase::Stationary;
        return touch;
    }
    return Touch();
}

void FrameInput::Reset() {
    keys.Reset();
    mouseDelta = Summed();
    wheelDelta = Summed();
    // Touches are dropped without an Up or an Ended phase, unlike LiftAllTouches, which ends each
    // one properly.
    touches.clear();
    buttons.Reset();
}

} // namespace Engine::Platform
