/*
 * Turns calls made by hand into input that is read frame by frame. Buttons and text carry the
 * number of the frame in which they take effect, and the getters compare it with
 * Time::FrameCount(), so nothing has to be cleared when a frame ends. Axes and the pointer
 * position change at once, while pointer changes wait in a queue until TakePointerInput drains it.
 */
#include "engine/ui/HeadlessInput.h"

#include "engine/Time.h"

#include <algorithm>

namespace Engine::UI {

// What is set between two frames takes effect in the next one.
int64_t HeadlessInput::NextFrame() { return Time::FrameCount() + 1; }

const HeadlessInput::ButtonState* HeadlessInput::Find(std::string_view name) const {
    auto it = buttons.find(std::string(name));
    return it == buttons.end() ? nullptr : &it->second;
}

bool HeadlessInput::GetButtonDown(std::string_view name) const {
    const ButtonState* b = Find(name);
    return b && b->downFrame == Time::FrameCount();
}

bool HeadlessInput::GetButton(std::string_view name) const {
    const ButtonState* b = Find(name);
    if (!b || b->downFrame == 0) return false;
    const int64_t now = Time::FrameCount();
    // Held from the frame the press took effect until the frame its release takes effect.
    return b->downFrame <= now && (b->upFrame < b->downFrame || b->upFrame > now);
}

bool HeadlessInput::GetButtonUp(std::string_view name) const {
    const ButtonState* b = Find(name);
    return b && b->upFrame == Time::FrameCount();
}

float HeadlessInput::GetAxis(std::string_view name) const {
    auto it = axes.find(std::string(name));
    return it == axes.end() ? 0.0f : it->second;
}

std::string_view HeadlessInput::TypedText() const {
    // The view points into the stored text, so a later Type or Reset can invalidate it.
    return typedFrame == Time::FrameCount() ? std::string_view(typed) : std::string_view();
}

void HeadlessInput::Press(std::string_view name) {
    ButtonState& b = buttons[std::string(name)];
    if (b.held) return;
    b.held = true;
    // A release still waiting for its frame comes first.
    b.downFrame = std::max(NextFrame(), b.upFrame + 1);
}

void HeadlessInput::Release(std::string_view name) {
    auto it = buttons.find(std::string(name));
    if (it == buttons.end() || !it->second.held) return;
    it->second.held = false;
    // A press and a release between the same two frames still shows the press for one frame.
    it->second.upFrame = std::max(NextFrame(), it->second.downFrame + 1);
}

void HeadlessInput::SetAxis(std::string_view name, float value) { axes[std::string(name)] = value; }

void HeadlessInput::Type(std::string_view text) {
    // Calls before the same frame add up; the first call for a new frame drops the old text.
    if (typedFrame != NextFrame()) typed.clear();
    typedFrame = NextFrame();
    typed += text;
}

void HeadlessInput::Down(glm::vec2 position, int pointerId, PointerButton button) {
    Move(position, pointerId);
    queued.push_back({PointerInput::Kind::Down, pointerId, position, button, {}});
}

void HeadlessInput::Move(glm::vec2 position, int pointerId) {
    // Shared by all pointer ids: the last one moved decides PointerPosition.
    pointerPosition = position;
    queued.push_back({PointerInput::Kind::Move, pointerId, position, PointerButton::Left, {}});
}

void HeadlessInput::Up(glm::vec2 position, int pointerId, PointerButton button) {
    Move(position, pointerId);
    queued.push_back({PointerInput::Kind::Up, pointerId, position, button, {}});
}

void HeadlessInput::Scroll(glm::vec2 position, glm::vec2 delta, int pointerId) {
    Move(position, pointerId);
    queued.push_back({PointerInput::Kind::Scroll, pointerId, position, PointerButton::Left, delta});
}

void HeadlessInput::TakePointerInput(std::vector<PointerInput>& out) {
    // Appends after whatever the caller already holds; clearing the queue then delivers each
    // change just once.
    out.insert(out.end(), queued.begin(), queued.end());
    queued.clear();
}

// Held flags go too, so a button that was down can be pressed again afterwards.
void HeadlessInput::Reset() { *this = HeadlessInput(); }

} // namespace Engine::UI
