#pragma once

#include "editions/kids/AlphaGroup.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "core/registry/StaticBehaviour.h"
#include "editions/kids/LevelType.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Qorv::ZIVIDA {

/// The hint hand of the running mini-level (StaticType::HintWindow), on the UI bus. A level start
/// (Message::GamePhase [type]; the type is read from the message, so the order of the bus's
/// subscribers does not matter) arms it; while the child does nothing, the hand shows what to do
/// initialWaitTime seconds after the start (plus extraTime once per level) and then defaultWaitTime
/// seconds after each hint: it drags the last loose item onto a space of its kind (sorting, puzzle
/// and drag bonus levels), taps the part the selected colour colours (colouring), taps a closed
/// memory cell (memory; extraTime becomes 4) or drags the maze walker a little along its path (the
/// bonus level of every location but the first; extraTime becomes 4). A press hides the hand and
/// stops the hint; its release starts a new wait of defaultWaitTime. Message::Victory and
/// Message::CancelPage disarm it. A hint without a target shows nothing and waits for the next
/// release or level start.
///
/// Designer fields: "defaultWaitTime" (7), "initialWaitTime" (5), "alphaShiftTime" (0.25),
/// "idleTime" (0.5), "pressTime" (0.5), "holdTime" (0.25), "dragTime" (2), "extraTime" (0), "hand",
/// "sprites" (picture paths of the hand).
class HintWindow : public StaticBehaviour {
public:
    float defaultWaitTime = 7.0f;
    float initialWaitTime = 5.0f;
    float alphaShiftTime = 0.25f;
    float idleTime = 0.5f;
    float pressTime = 0.5f;
    float holdTime = 0.25f;
    float dragTime = 2.0f;
    float extraTime = 0.0f;
    Engine::Ref<Engine::SceneObject> hand;
    std::vector<std::string> sprites;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, defaultWaitTime);
        QORV_FIELD(v, initialWaitTime);
        QORV_FIELD(v, alphaShiftTime);
        QORV_FIELD(v, idleTime);
        QORV_FIELD(v, pressTime);
        QORV_FIELD(v, holdTime);
        QORV_FIELD(v, dragTime);
        QORV_FIELD(v, extraTime);
        QORV_FIELD(v, hand);
        QORV_FIELD(v, sprites);
    }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::HintWindow; }
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    void Activate(LevelType type);
    void Deactivate();
    /// Stops the hint and fades the hand out; the next wait is defaultWaitTime.
    void StopRoutine();
    void StartRoutine();

    /// Chooses the hint of the running level: true when it has a target (currentStart, and
    /// currentTarget for a drag).
    bool ChooseHint();

    bool IsActive() const { return active; }
    LevelType CurrentLevelType() const { return currentLevelType; }
    int CurrentLocationId() const { return currentLocationId; }
    bool NeedDrag() const { return needDrag; }
    glm::vec3 CurrentStart() const { return currentStart; }
    glm::vec3 CurrentTarget() const { return currentTarget; }
    float WaitTime() const { return waitTime; }
    /// Hints shown (the hand faded in) since the service was made.
    int HintsShown() const { return hintsShown; }
    bool HintRunning() const;

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    static Engine::Routine Hint(Engine::Ref<HintWindow> self);
    bool DragHint();
    bool ColouringHint();
    bool MemoryHint();
    bool MazeHint();
    template <class T>
    std::vector<T*> ActiveInScene() const;

    bool active = false;
    Engine::Ref<Engine::UI::Image> handImage;
    Engine::Ref<AlphaGroup> alphaGroup;
    LevelType currentLevelType = LevelType::None;
    int currentLocationId = 0;
    bool needDrag = false;
    glm::vec3 currentStart{0.0f};
    glm::vec3 currentTarget{0.0f};
    float waitTime = 5.0f;
    bool extraTimeUsed = false;
    bool wasPressed = false;
    int hintsShown = 0;
    std::vector<Engine::RoutineHandle> routines;
};

} // namespace Qorv::ZIVIDA
