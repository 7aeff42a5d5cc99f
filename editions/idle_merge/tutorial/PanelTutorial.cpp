/*
 * Runs the tutorial overlay as a loop between the message bus and the tutorial record. Reaction
 * counts a matching message on the record, the record's change signal calls OnUpdateTutorial, and
 * one frame later UpdateTutorial places the highlight and the hand. Begin opens that loop one
 * frame after the start and again at ProfileLoaded, taking the board and the record and connecting
 * the signal through Listen. Routines and callbacks hold an Engine::Ref and test it before use,
 * because they can run after the panel is gone. What a step points at is looked up anew at each
 * drawing.
 */
#include "editions/idle_merge/tutorial/PanelTutorial.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IAnalitycs.h"
#include "core/contracts/IUI.h"
#include "core/utilities/ObjectUtilities.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/player/DataTutorial.h"
#include "data/reference/ReferenceTutorialStep.h"
#include "editions/idle_merge/ICaseGenerator.h"
#include "editions/idle_merge/board/BoardEffects.h"
#include "editions/idle_merge/board/ItemSlotTessarks.h"
#include "editions/idle_merge/board/PanelSlots.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "engine/Log.h"
#include "ui/tweens/TweenExtensions.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <cstdio>

namespace Qorv {

namespace {

// One decimal for each number, so (12, 0.5, -3) gives "(12.0, 0.5, -3.0)". snprintf cuts a longer
// text at 95 characters rather than write past the buffer.
std::string Point(glm::vec3 p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z));
    return text;
}

// Null passes through, so callers can hand over a Ref's Get() or GetUnit's result untested.
Engine::SceneObject* ObjectOf(const Engine::Component* component) { return component ? component->Owner() : nullptr; }

// Positions are read and written in a laid-out screen: a rectangle read resolves the layout its
// canvas still owes (a panel made this frame has no size yet, and would move what is put on it).
void ResolveLayout(Engine::SceneObject* object) {
    if (Engine::UI::RectTransform* rect = object ? Engine::UI::RectTransform::Of(object) : nullptr) (void)rect->GetRect();
}

// Compares the object's own flag first, so a redraw that changes nothing makes no SetActive call.
void SetShown(Engine::SceneObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

} // namespace

std::string PanelTutorial::Description() const {
    return "[PanelTutorial] " + (Owner() ? Owner()->Name() : std::string("NULL"));
}

void PanelTutorial::SetDescription(const std::string& value) {
    if (Engine::SceneObject* object = Owner()) object->SetName(value);
}

void PanelTutorial::OnStarted() { StartRoutine(BeginLater(Engine::Ref<PanelTutorial>(this))); }

// Static, with the Ref taken by value: the routine's frame owns its copy, and no member is touched
// after the wait until the Ref has been tested.
Engine::Routine PanelTutorial::BeginLater(Engine::Ref<PanelTutorial> self) {
    co_await Engine::NextFrame{};
    if (PanelTutorial* panel = self.Get()) panel->Begin();
}

void PanelTutorial::OnDestroyed() {
    // The panel can be destroyed before Begin has run, and then there is no subscription to
    // remove.
    if (subscribed) ExtensionsBase::RemoveSubscriber(StaticType::UI, this);
    subscribed = false;
    StopHand();
}

Engine::SceneObject* PanelTutorial::TopLevel() const {
    Engine::SceneObject* top = Owner();
    while (top && top->Parent()) top = top->Parent();
    return top;
}

void PanelTutorial::Begin() {
    Engine::SceneObject* top = TopLevel();
    // A board panel set in the template or found by an earlier Begin is kept; the search runs only
    // while there is none.
    if (!panelSlots && top) panelSlots.Reset(top->GetComponentInChildren<PanelSlots>());
    dataSlots.Reset(GetDatas<Qorv::DataSlots>(ReferenceType::Slots));
    // The slot count is tested before the completion test further down, so a record completed here
    // is handled as completed in the same call. A board of 6 slots completes it, one of 5 does
    // not.
    Qorv::DataTutorial* record = GetData<Qorv::DataTutorial>(ReferenceType::Tutorials, tutorialId);
    // A player whose board has grown is past the tutorial, whatever the record says.
    if (record && dataSlots && dataSlots->Items().size() > MaxSlotsInTutorial && !record->IsCompleted())
        record->SetIsCompleted(true);
    // The profile's load replaces the records: ProfileLoaded begins again with the new ones.
    if (!subscribed) {
        ExtensionsBase::AddSubscriber(StaticType::UI, this);
        // Stays false while no UI service is registered, so OnDestroyed does not try to leave a
        // service that was not there.
        subscribed = ExtensionsBase::Exists(StaticType::UI);
    }
    if (!record || record->IsCompleted()) {
        // With the record dropped, Reaction counts nothing more, and a redraw still waiting for
        // its frame finds no record and hides the overlay as well.
        Forget();
        HideOverlay();
        StopHand();
        return;
    }
    Listen(record);
    // The signal reports only later changes, so the step the record already stands at is drawn
    // from here.
    OnUpdateTutorial();
    if (Engine::SceneObject* object = Owner()) object->SetAsLastSibling();
}

void PanelTutorial::Listen(Qorv::DataTutorial* record) {
    // Begin can run again with the same record; its live connection is then kept. For another
    // record Forget comes first, so the old one no longer redraws this panel.
    if (record == dataTutorial.Get() && tutorialChanges.Connected()) return;
    Forget();
    dataTutorial.Reset(record);
    const Engine::Ref<PanelTutorial> self(this);
    tutorialChanges = record->OnChangedItem.Connect([self] {
        if (PanelTutorial* panel = self.Get()) panel->OnUpdateTutorial();
    });
}

void PanelTutorial::Forget() {
    tutorialChanges.Disconnect();
    dataTutorial.Reset();
}

void PanelTutorial::Reaction(Qorv::Message message, const MessageParameters&) {
    // Handled before the step's own message and without using the held record, which the load may
    // have replaced.
    if (message == Qorv::Message::ProfileLoaded) {
        Begin();
        return;
    }
    Qorv::DataTutorial* record = dataTutorial.Get();
    if (!record || record->IsCompleted()) return;
    const ReferenceTutorialStep* step = record->CurrentStep();
    if (step && step->Message() == message) record->IncrementAmount();
}

void PanelTutorial::OnUpdateTutorial() {
    // A call made while a redraw is waiting can be dropped: the waiting one reads the record only
    // when it runs and so sees the newest state.
    if (updateRoutine.IsRunning() || !IsActiveAndEnabled()) return;
    updateRoutine = StartRoutine(UpdateLater(Engine::Ref<PanelTutorial>(this)));
}

Engine::Routine PanelTutorial::UpdateLater(Engine::Ref<PanelTutorial> self) {
    co_await Engine::NextFrame{};
    if (PanelTutorial* panel = self.Get()) panel->UpdateTutorial();
}

void PanelTutorial::HideOverlay() {
    SetShown(ObjectOf(image.Get()), false);
    SetShown(ObjectOf(hand.Get()), false);
}

void PanelTutorial::StopHand() {
    if (Engine::SceneObject* object = ObjectOf(hand.Get())) UI::TweenExtensions::StopAllTweens(object);
}

void PanelTutorial::UpdateTutorial() {
    Qorv::DataTutorial* record = dataTutorial.Get();
    if (!record || record->IsCompleted()) {
        HideOverlay();
        StopHand();
        return;
    }
    const ReferenceTutorialStep* step = record->CurrentStep();
    if (!step) return;
    const Engine::Ref<PanelTutorial> self(this);
    // anyShown makes the first drawing count as new whatever the step's level is. Both fields are
    // set before FirstShow, so a redraw set off from inside it does not ask for the box twice.
    if (!anyShown || shownStep != step->Level()) {
        anyShown = true;
        shownStep = step->Level();
        FirstShow(*step);
        // FirstShow calls the box generator and analytics, and either may lead to this panel's
        // destruction; members are used again only if it still lives.
        if (!self) return;
    }

    Engine::SceneObject* target = Target(*step);
    Engine::SceneObject* highlight = ObjectOf(image.Get());
    Engine::SceneObject* pointer = ObjectOf(hand.Get());
    // The hand's tweens repeat without end. One left from the last drawing would go on moving or
    // scaling the hand against the values set below.
    StopHand();
    if (!target) {
        // The designer steps and the board are meant to provide every target; until it is there
        // the overlay shows nothing rather than point at the wrong place.
        HideOverlay();
        if (reportedMissing != step->Level())
            Engine::Log::Warning(Description() + ": step '" + step->Id() + "' has nothing to point at yet", this);
        reportedMissing = step->Level();
        return;
    }
    // Forgets the report once a target is found, so the same step warns again if its target goes
    // missing later.
    reportedMissing = -1;
    // Shown first: an object the layout has never placed would be put back where its anchors say.
    SetShown(highlight, true);
    SetShown(pointer, step->ShowHand());
    for (Engine::SceneObject* object : {Owner(), target, highlight, pointer}) ResolveLayout(object);
    if (highlight) {
        highlight->SetPosition(target->Position());
        highlight->SetLocalScale(glm::vec3(step->Scale()));
    }
    if (!pointer) return;
    pointer->SetPosition(target->Position());
    // A step scaled to 0 hides both pictures by size. Returning here keeps the pulse from scaling
    // the hand up again.
    if (step->Scale() == 0.0f) {
        pointer->SetLocalScale(glm::vec3(0.0f));
        return;
    }
    pointer->SetLocalScale(glm::vec3(1.0f));
    if (!step->ShowHand()) return;
    // MoveHand returns false before it changes anything, so a failed merge move can fall through
    // to the track move and then to the pulse.
    if (step->Merge() && MoveHand(ObjectOf(GetUnit(UnitState::Normal, 0)), ObjectOf(GetUnit(UnitState::Normal, 1))))
        return;
    if (step->PutIntoWay() && MoveHand(ObjectOf(GetUnit(UnitState::Normal, 0)), TrackArrow())) return;
    // Without both ends of a move the hand pulses where it points.
    UI::TweenExtensions::TweenScale(
        pointer,
        [self] {
            if (PanelTutorial* panel = self.Get()) panel->OnEndTweenHand();
        },
        1.0f, HandPulseScale, HandPulseSeconds, UI::TweenMode::PingPong, -1);
}

void PanelTutorial::FirstShow(const ReferenceTutorialStep& step) {
    if (step.GetCase()) {
        // A closed box already waiting (one from before a restart) is the step's box.
        bool boxWaits = false;
        // Without a board no box counts as waiting, and the generator is asked.
        if (const Qorv::DataSlots* board = dataSlots.Get())
            for (size_t i = 0; i < board->Items().size() && !boxWaits; ++i)
                boxWaits = !board->Slot(i)->UnitId().empty() && board->Slot(i)->State() == UnitState::Hidden;
        auto* generator = ExtensionsBase::Exists(StaticType::CaseGenerator)
                              ? ExtensionsBase::Instance<ICaseGenerator>(StaticType::CaseGenerator)
                              : nullptr;
        if (!boxWaits && generator) generator->Generate();
    }
    if (IAnalitycs* analitycs = Analitycs()) {
        Engine::ValueDict parameters;
        parameters.Set("step", Engine::Value(step.Id()));
        parameters.Set("step_number", Engine::Value(static_cast<int64_t>(step.Order())));
        analitycs->SendEvent("tutorial", parameters);
    }
}

Engine::SceneObject* PanelTutorial::Target(const ReferenceTutorialStep& step) const {
    // The first matching kind wins: a busy slot, then a box, then a named object; the named object
    // is used only when the step has neither of the first two flags.
    if (step.FindUnit()) return ObjectOf(GetUnit(UnitState::Busy, 0));
    if (step.FindBox()) return ObjectOf(GetUnit(UnitState::Hidden, 0));
    // A hand that moves starts at the first standing ship: that is the place to look at.
    if (step.Item().empty()) return step.Merge() || step.PutIntoWay() ? ObjectOf(GetUnit(UnitState::Normal, 0)) : nullptr;
    // Named targets are searched from the UI service's root, not from this panel's top-level
    // parent. Without the service the result is nullptr, which UpdateTutorial treats as a target
    // that is not there yet.
    IUI* ui = ExtensionsBase::Exists(StaticType::UI) ? ExtensionsBase::Instance<IUI>(StaticType::UI) : nullptr;
    Engine::SceneObject* root = ui ? ui->Root() : nullptr;
    return root ? root->Find(step.Item()) : nullptr;
}

Engine::SceneObject* PanelTutorial::TrackArrow() const {
    Engine::SceneObject* track = panelTrack.Get();
    return ExtensionMethods::FindRecursively(track ? track : TopLevel(), TutorialArrowName);
}

glm::vec3 PanelTutorial::ToPanel(glm::vec3 world) const {
    const Engine::SceneObject* panel = Owner();
    if (!panel) return world;
    // The 1 in the fourth place makes the panel's translation count. For an unrotated panel at
    // (100, 50, 0) with scale 2, world (140, 70, 0) becomes (20, 10, 0).
    return glm::vec3(glm::inverse(panel->LocalToWorld()) * glm::vec4(world, 1.0f));
}

bool PanelTutorial::MoveHand(Engine::SceneObject* from, Engine::SceneObject* to) {
    Engine::SceneObject* pointer = ObjectOf(hand.Get());
    if (!from || !to || !pointer) return false;
    const glm::vec3 start = ToPanel(from->Position());
    const glm::vec3 end = ToPanel(to->Position());
    Engine::Log::Info("Start: " + Point(start) + ", End: " + Point(end), this);
    // Puts the hand at the first end at once, so it already stands there during the delay before
    // the first pass.
    pointer->SetLocalPosition(start);
    const Engine::Ref<PanelTutorial> self(this);
    UI::TweenExtensions::TweenPosition(
        pointer,
        [self] {
            if (PanelTutorial* panel = self.Get()) panel->OnEndTweenHand();
        },
        start, end, HandMoveSeconds, UI::TweenMode::OneWay, -1, HandMoveDelay);
    return true;
}

void PanelTutorial::OnEndTweenHand() {
    // Reads the hand's position at the moment of the call, so the effect plays where the pass has
    // ended.
    if (Engine::SceneObject* pointer = ObjectOf(hand.Get())) BoardEffects::Play(effectTutorialAttention, pointer->Position());
}

ItemSlotTessarks* PanelTutorial::GetUnit(UnitState state, size_t index) const {
    const Qorv::DataSlots* board = dataSlots.Get();
    const PanelSlots* panel = panelSlots.Get();
    if (!board || !panel) return nullptr;
    const auto cells = panel->Dictionary();
    size_t seen = 0;
    for (size_t i = 0; i < board->Items().size(); ++i) {
        const DataSlot* slot = board->Slot(i);
        if (slot->UnitId().empty() || slot->State() != state) continue;
        // Counts matching slots only. For index 1 and slots empty, Normal, Busy, Normal, the
        // second slot raises seen to 1 and the fourth is the one taken.
        if (seen++ != index) continue;
        const auto found = cells.find(slot);
        // A matching slot without a cell ends the search with nullptr; the next match is not taken
        // in its place.
        return found == cells.end() ? nullptr : found->second;
    }
    return nullptr;
}

} // namespace Qorv
