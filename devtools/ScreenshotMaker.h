#pragma once

#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "engine/Fields.h"
#include "engine/platform/KeyCode.h"

#include <string>

namespace Qorv {

/// The screenshot service (StaticType::ScreenshotMaker). Every frame it looks for its trigger: on
/// a phone exactly touchesCount fingers on the screen with at least one new in this frame, on a
/// desktop keyCode going down in this frame; the trigger saves the painted screen as a PNG file in
/// the "Screenshots" folder beside the data folder (made when the service starts). Headless there
/// is nothing to capture: the platform says so and no file is written.
class ScreenshotMaker : public StaticBehaviour {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::ScreenshotMaker; }

    /// Saves the screen as path + "Screen_" + the clock's seconds + ".png" and logs
    /// "Screenshot saved: <file>" once the file is written.
    void MakeScreen();

    /// The key that saves on a desktop (default F3).
    Engine::Platform::KeyCode KeyCode() const { return keyCode; }
    void SetKeyCode(Engine::Platform::KeyCode value) { keyCode = value; }
    /// The fingers that save on a phone (default 5).
    int TouchesCount() const { return touchesCount; }
    void SetTouchesCount(int value) { touchesCount = value; }
    /// The screenshots' folder with a closing "/", set when the service starts.
    const std::string& Path() const { return path; }

    /// The folder screenshots go to: "Screenshots" beside the data folder, with a closing "/";
    /// empty without a data folder.
    static std::string ScreenshotFolder();

    /// Designer fields: keyCode, touchesCount.
    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, keyCode);
        QORV_FIELD(v, touchesCount);
    }

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    // True when this frame's input asks for a screenshot.
    bool Triggered() const;

    Engine::Platform::KeyCode keyCode = Engine::Platform::KeyCode::F3;
    int touchesCount = 5;
    std::string path;
};

} // namespace Qorv
