#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/loading/ITipEntity.h"
#include "ui/pages/Window.h"

#include <cstdint>
#include <string>

namespace Qorv::UI {

/// The loading window of a battle: the map's picture and name, the loading progress as a filled
/// bar and "NN%", and a rotating tip. ToBattle asks the tips service for a tip (GetTip [true]
/// through the UI service); each tip that comes back (SendTip) is shown and, while the loading is
/// at most 95 % and the window is shown, asked to be replaced after its reading time. One wait
/// runs at a time: a new tip replaces a pending wait. A tip that arrives while the window is
/// hidden only sets the text, and its wait starts when the window is shown.
///
/// Designer fields after Window's: "title", "tip", "percentText" (labels), "percentImage" (the
/// bar, filled to the progress), "mapImage", "isOnScreen" (false: whether tips keep rotating).
class WindowLoading : public Window {
public:
    Engine::Ref<Engine::UI::Text> title;
    Engine::Ref<Engine::UI::Text> tip;
    Engine::Ref<Engine::UI::Text> percentText;
    Engine::Ref<Engine::UI::Image> percentImage;
    Engine::Ref<Engine::UI::Image> mapImage;
    bool isOnScreen = false;

    /// Progress above this stops the rotation.
    static constexpr float RotationEnd = 0.95f;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, title);
        QORV_FIELD(v, tip);
        QORV_FIELD(v, percentText);
        QORV_FIELD(v, percentImage);
        QORV_FIELD(v, mapImage);
        QORV_FIELD(v, isOnScreen);
    }

    /// The window's reaction, then SendTip, LevelLoading and ToBattle (see the class).
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// After the window's after-show: starts the wait of the tip shown when tips rotate and none
    /// waits.
    void AfterShow(const MessageParameters& parameters) override;

    /// True while a tip's reading time runs.
    bool TipWaiting() const { return tipRoutine.IsRunning(); }
    /// The percent text of a progress: the progress rounded to two places, times 100, and "%".
    static std::string PercentText(float progress);

private:
    void ShowTip(ITipEntity* shown);
    void ShowProgress(float progress);
    void ToBattle(const MessageParameters& parameters);
    // Starts the wait of the tip shown (the pending one stops first).
    void WaitForNextTip();
    static Engine::Routine NextTipAfter(Engine::Ref<WindowLoading> self, float seconds);

    // The shown tip's id and reading time (the tip itself may be gone by the time the wait starts).
    bool tipShown = false;
    int32_t shownTipId = -1;
    float shownReadingTime = 0.0f;
    Engine::RoutineHandle tipRoutine;
};

} // namespace Qorv::UI
