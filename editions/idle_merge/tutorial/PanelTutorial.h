#pragma once

#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "editions/idle_merge/player/UnitState.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIBase.h"

#include <cstdint>
#include <string>

namespace Qorv {

class DataSlots;
class DataTutorial;
class ItemSlotTessarks;
class PanelSlots;
class ReferenceTutorialStep;

/// The tutorial overlay: walks a new player through the steps of the tutorial record tutorialId
/// with a highlight (image) and a pointing hand (hand, a direct child of the panel, so that the
/// hand's moves in the panel's frame apply to it). A step is counted by the bus messages the UI
/// service passes on (the board's MergeUnit, PutUnitToWay, OpenBox, LandingBox, ...) and each
/// change of the record redraws the step one frame later.
///
/// The first time a step is drawn in a run it asks the box generator for its box (getCase) and
/// reports the analytics event "tutorial" ("step": the step's id, "step_number": its order);
/// drawing it again (its amount grew, the record was told again) does neither.
///
/// The overlay never takes the pointer: the highlight and the hand are no raycast targets in the
/// template, and the panel itself has no graphic.
///
/// Designer fields after UIBase's: "image" (the highlight), "hand", "tutorialId"
/// ("tutorials.main"), "effectTutorialAttention" (1: the effect played at the hand at the end of
/// each of its moves), "panelTrack" (the track panel, under which "TutorialArrow" marks where a
/// ship is dropped; none: the arrow is searched under the panel's top-level parent), "panelSlots"
/// (the board; none: found under the panel's top-level parent).
class PanelTutorial : public UI::UIBase, public ISubscriber {
public:
    /// The hand's move of a merge or of a ship sent to the track: seconds a pass, delay before
    /// each pass.
    static constexpr float HandMoveSeconds = 1.1f;
    static constexpr float HandMoveDelay = 0.4f;
    /// The hand's pulse: to this scale and back, seconds each way.
    static constexpr float HandPulseScale = 1.2f;
    static constexpr float HandPulseSeconds = 0.5f;
    /// A board of more than this many slots belongs to a player past the tutorial.
    static constexpr size_t MaxSlotsInTutorial = 5;
    /// The name of the track's object the hand points at when a ship is to be sent.
    static constexpr const char* TutorialArrowName = "TutorialArrow";

    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::UI::RectTransform> hand;
    std::string tutorialId = "tutorials.main";
    int effectTutorialAttention = 1;
    Engine::Ref<Engine::SceneObject> panelTrack;
    Engine::Ref<Qorv::PanelSlots> panelSlots;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, image);
        QORV_FIELD(v, hand);
        QORV_FIELD(v, tutorialId);
        QORV_FIELD(v, effectTutorialAttention);
        QORV_FIELD(v, panelTrack);
        QORV_FIELD(v, panelSlots);
    }

    /// The player's board and the tutorial record taken at the start, or nullptr.
    Qorv::DataSlots* DataSlots() const { return dataSlots.Get(); }
    Qorv::DataTutorial* TutorialRecord() const { return dataTutorial.Get(); }

    // ISubscriber
    /// "[PanelTutorial] " + the object's name; writing it renames the object.
    std::string Description() const override;
    void SetDescription(const std::string& value) override;
    /// While the tutorial runs, the current step's message counts one action of the step;
    /// ProfileLoaded takes the board and the record again.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Draws the current step (see the class); hides the overlay once the tutorial is completed.
    void UpdateTutorial();
    /// The record changed: UpdateTutorial one frame later (several changes in a frame draw once).
    void OnUpdateTutorial();
    /// The end of a pass of the hand: the attention effect at the hand.
    void OnEndTweenHand();
    /// The cell of the index-th slot (from 0, in board order) that holds a ship in state, or
    /// nullptr when there are fewer.
    ItemSlotTessarks* GetUnit(UnitState state, size_t index) const;

protected:
    /// Begins one frame later (the board and the track are built by then).
    void OnStarted() override;
    /// Leaves the UI service and the record and stops the hand.
    void OnDestroyed() override;

private:
    static Engine::Routine BeginLater(Engine::Ref<PanelTutorial> self);
    static Engine::Routine UpdateLater(Engine::Ref<PanelTutorial> self);
    // The start: finds the panels, takes the board and the record, completes the tutorial of a
    // grown board, and follows the record while the tutorial runs.
    void Begin();
    void Listen(Qorv::DataTutorial* record);
    void Forget();
    void HideOverlay();
    // The first drawing of a step in this run: its box and its analytics event.
    void FirstShow(const ReferenceTutorialStep& step);
    // What the step points at, or nullptr.
    Engine::SceneObject* Target(const ReferenceTutorialStep& step) const;
    Engine::SceneObject* TrackArrow() const;
    Engine::SceneObject* TopLevel() const;
    // A world position in the panel's own frame.
    glm::vec3 ToPanel(glm::vec3 world) const;
    // Moves the hand between two cells (or a cell and the arrow) without end; false when one is missing.
    bool MoveHand(Engine::SceneObject* from, Engine::SceneObject* to);
    void StopHand();

    Engine::Ref<Qorv::DataSlots> dataSlots;
    Engine::Ref<Qorv::DataTutorial> dataTutorial;
    Engine::Connection tutorialChanges;
    Engine::RoutineHandle updateRoutine;
    bool subscribed = false;
    // The step last drawn for the first time in this run (its box asked for, its event sent).
    int64_t shownStep = -1;
    bool anyShown = false;
    // The step whose missing target was last reported, so that a redraw does not repeat it.
    int64_t reportedMissing = -1;
};

} // namespace Qorv
