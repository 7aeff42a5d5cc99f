#pragma once

#include "engine/Behaviour.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

struct ImDrawData;

namespace Qorv {

/// The immediate-mode windows of the developer tools (the console, the overlay), drawn over the
/// game. One DevGui per program holds the GUI's context; the tools add their draw passes to it.
/// Each frame, after the other behaviours, it starts a GUI frame fed from the platform's input
/// (screen size, the pointer, keys and typed text), runs the passes in the order they were added
/// and ends the frame. With a window the frame's triangles are painted over the canvas; headless
/// the same code runs and nothing is painted.
class DevGui : public Engine::Behaviour {
public:
    using Pass = std::function<void()>;

    ~DevGui() override;

    /// The DevGui on the object, added when there is none.
    static DevGui& On(Engine::SceneObject& object);

    /// Adds a draw pass for an owner; the owner's passes go when it calls RemovePasses.
    void AddPass(const void* owner, Pass pass);
    void RemovePasses(const void* owner);

    /// A character that reaches no text field (a tool's own key, as the console's open key).
    void SwallowCharacter(char c) { swallowed.push_back(c); }

    /// The draw lists of the last ended frame (nullptr before the first).
    static ImDrawData* LastFrame();
    /// True where a window of the last frame lies (screen pixels, bottom-left, y up): the canvas
    /// below takes no press or scroll there.
    static bool TakesPointerAt(glm::vec2 position);
    /// Frames ended since the program started.
    int64_t Frames() const { return frames; }

protected:
    void OnCreated() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

private:
    struct Entry {
        const void* owner;
        Pass pass;
    };
    void FeedInput();
    void InstallPainter();

    std::vector<Entry> passes;
    std::string swallowed;
    int64_t frames = 0;
    bool painterInstalled = false;
};

} // namespace Qorv
