/*
 * Shows an animated hand that demonstrates a possible move after the player has been idle for a
 * while. A GamePhase message activates it with a level type, and CancelPage or Victory switches it
 * off. While it is active, a press stops the running hint and a release starts the wait again. The
 * Hint coroutine waits, has ChooseHint pick positions by level type, then plays a drag or a tap
 * and repeats. ChooseHint and Hint share needDrag, currentStart and currentTarget, so the
 * animation may run only after a choice has succeeded.
 */
#include "editions/kids/hints/HintWindow.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "editions/kids/AlphaGroup.h"
#include "editions/kids/GameManagerWumpe.h"
#include "editions/kids/colour/ItemSelectable.h"
#include "editions/kids/colour/ItemClickable.h"
#include "editions/kids/drag/ItemDraggable.h"
#include "editions/kids/drag/ItemDroppableSpace.h"
#include "editions/kids/hints/HandTap.h"
#include "editions/kids/hints/IHintMemoryCell.h"
#include "editions/kids/hints/IHintMazeWalker.h"
#include "engine/SceneObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "ui/tweens/TweenExtensions.h"

#include <algorithm>

namespace Qorv::ZIVIDA {

void HintWindow::OnStarted() {
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    if (Engine::SceneObject* pointer = hand.Get()) {
        handImage.Reset(pointer->GetComponentInChildren<Engine::UI::Image>(true));
        alphaGroup.Reset(pointer->GetComponentInChildren<AlphaGroup>(true));
    }
    // Comes after the lookups above and leaves the hand hidden until a level starts.
    Deactivate();
}

void HintWindow::OnDestroyed() {
    for (auto& routine : routines) routine.Stop();
    routines.clear();
    StaticBehaviour::OnDestroyed();
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this);
}

void HintWindow::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    StaticBehaviour::Reaction(message, parameters);
    switch (message) {
    case Qorv::Message::GamePhase: Activate(ExtensionMethods::Get<LevelType>(parameters, 0)); break;
    case Qorv::Message::CancelPage:
    case Qorv::Message::Victory: Deactivate(); break;
    default: break;
    }
}

void HintWindow::Activate(LevelType type) {
    active = true;
    extraTimeUsed = false;
    // The first hint of a level uses its own delay; StopRoutine and the end of the first round
    // switch to defaultWaitTime.
    waitTime = initialWaitTime;
    if (Engine::SceneObject* pointer = hand.Get()) pointer->SetActive(true);
    // The hand object is active from here on but stays transparent until Hint fades it in.
    if (AlphaGroup* group = alphaGroup.Get()) group->value = 0.0f;
    currentLevelType = type;
    const GameManagerWumpe* manager = GameManagerWumpe::Find();
    // Without a manager the location counts as 0, which makes a bonus level use the drag hint.
    currentLocationId = manager ? manager->CurrentLocationId() : 0;
    StartRoutine();
}

void HintWindow::Deactivate() {
    // Cleared before StopRoutine, which would otherwise start a fade on a hand that has just been
    // deactivated.
    active = false;
    if (Engine::SceneObject* pointer = hand.Get()) pointer->SetActive(false);
    StopRoutine();
}

bool HintWindow::HintRunning() const {
    return std::any_of(routines.begin(), routines.end(), [](const Engine::RoutineHandle& r) { return r.IsRunning(); });
}

void HintWindow::StopRoutine() {
    for (auto& routine : routines) routine.Stop();
    routines.clear();
    // An interrupted hint also ends the initial delay, so the next wait is the default one.
    waitTime = defaultWaitTime;
    if (active)
        if (AlphaGroup* group = alphaGroup.Get()) group->TweenAlpha(0.0f, alphaShiftTime);
}

void HintWindow::StartRoutine() {
    // Hint ends by itself when it finds no target, so finished handles are dropped here to keep
    // the list from growing.
    std::erase_if(routines, [](const Engine::RoutineHandle& r) { return !r.IsRunning(); });
    routines.push_back(Behaviour::StartRoutine(Hint(Engine::Ref<HintWindow>(this))));
}

void HintWindow::OnFrame() {
    const Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
    const bool pressed = events && events->AnyPointerPressed();
    const bool wentDown = pressed && !wasPressed;
    const bool wentUp = !pressed && wasPressed;
    // Updated even while inactive, so a press that began before activation is not mistaken for a
    // new one afterwards.
    wasPressed = pressed;
    if (!active) return;
    if (wentDown) StopRoutine();
    else if (wentUp) StartRoutine();
}

// Walks all root objects and collects every T found below them, leaving out components that are
// being destroyed. T may be an interface such as IHintMemoryCell, so the destruction test needs a
// cast to Component; a result that is no component is kept. Without a world the list is empty.
template <class T>
std::vector<T*> HintWindow::ActiveInScene() const {
    std::vector<T*> out;
    Engine::World* world = GetWorld();
    if (!world) return out;
    for (Engine::SceneObject* root : world->Roots())
        for (T* found : root->GetComponentsInChildren<T>())
            if (auto* component = dynamic_cast<Engine::Component*>(found); !component || !component->IsDestroying())
                out.push_back(found);
    return out;
}

// Fills the shared hint positions through the method for the level type and returns false when
// there is nothing to show. The hand's picture is drawn anew on each call, whatever the result.
bool HintWindow::ChooseHint() {
    bool chosen = false;
    switch (currentLevelType) {
    case LevelType::Coloring: chosen = ColouringHint(); break;
    case LevelType::Memorize: chosen = MemoryHint(); break;
    // Bonus levels come in two sorts: location 0 uses the drag hint, any other location the maze
    // hint.
    case LevelType::Bonus: chosen = currentLocationId != 0 ? MazeHint() : DragHint(); break;
    case LevelType::Puzzle:
    case LevelType::ShapeSorting:
    case LevelType::SizeSorting:
    case LevelType::TypeSorting:
    case LevelType::AmountSorting:
    case LevelType::ColorSorting: chosen = DragHint(); break;
    default: break;
    }
    // The colouring level never shows the first picture of the hand.
    if (Engine::UI::Image* picture = handImage.Get(); picture && !sprites.empty()) {
        const int count = static_cast<int>(sprites.size());
        // With 4 sprites the draw starts at index 1 for colouring and at 0 elsewhere; a single
        // sprite is used everywhere, since skipping it would leave nothing to draw.
        const int first = currentLevelType == LevelType::Coloring && count > 1 ? 1 : 0;
        picture->SetSpritePath(sprites[static_cast<size_t>(Engine::Random::Range(first, count))]);
    }
    return chosen;
}

// Neither search stops at its first match, so the last undropped item and the last space of the
// same kind are used. An item without such a space gives no hint, even if another item would have
// one.
bool HintWindow::DragHint() {
    UI::ItemDraggable* item = nullptr;
    for (UI::ItemDraggable* candidate : ActiveInScene<UI::ItemDraggable>())
        if (!candidate->droppedCorrectly) item = candidate;
    if (!item) return false;
    UI::ItemDroppableSpace* space = nullptr;
    for (UI::ItemDroppableSpace* candidate : ActiveInScene<UI::ItemDroppableSpace>())
        if (candidate->ObjectType() == item->ObjectType()) space = candidate;
    if (!space) return false;
    needDrag = true;
    currentStart = item->Owner()->Position();
    Engine::SceneObject* target = space->GetTargetForItem(item->itemName);
    // Aims at the item target of the same name, or at the space itself when there is none.
    currentTarget = (target ? target : space->Owner())->Position();
    return true;
}

// Pairs the selected colour with a part of the same kind that is not yet activated. The hand
// points at the part's image, else at the first of its images, else at the part's own object.
bool HintWindow::ColouringHint() {
    UI::ItemSelectable* colour = nullptr;
    for (UI::ItemSelectable* candidate : ActiveInScene<UI::ItemSelectable>())
        if (candidate->selected) colour = candidate;
    if (!colour) return false;
    UI::ItemClickable* part = nullptr;
    for (UI::ItemClickable* candidate : ActiveInScene<UI::ItemClickable>())
        if (!candidate->activated && candidate->Type() == colour->ObjectType()) part = candidate;
    if (!part) return false;
    Engine::UI::Image* picture = part->image.Get();
    if (!picture && !part->images.empty()) picture = part->images.front().Get();
    needDrag = false;
    currentStart = (picture ? picture->Owner() : part->Owner())->Position();
    return true;
}

bool HintWindow::MemoryHint() {
    // Hint waits this additional time once per activation, after a cell has been chosen.
    extraTime = 4.0f;
    std::vector<IHintMemoryCell*> closed;
    for (IHintMemoryCell* cell : ActiveInScene<IHintMemoryCell>())
        if (!cell->Showed() && cell->Transf()) closed.push_back(cell);
    if (closed.empty()) return false;
    IHintMemoryCell* cell = closed[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(closed.size())))];
    needDrag = false;
    currentStart = cell->Transf()->Position();
    return true;
}

bool HintWindow::MazeHint() {
    std::vector<IHintMazeWalker*> walkers = ActiveInScene<IHintMazeWalker>();
    if (walkers.empty() || !walkers.front()->Transf()) return false;
    IHintMazeWalker* walker = walkers.front();
    needDrag = true;
    currentStart = walker->Transf()->Position();
    // Points the hand a little ahead of the walker: progress 0.5 asks for the path point at 0.575.
    currentTarget = walker->PathPoint(walker->Progress() + 0.075f);
    extraTime = 4.0f;
    return true;
}

// The window can be destroyed during any wait, so the coroutine holds a reference and checks it
// after each co_await before going on. One pass of the loop is one complete hint, from the wait to
// the fade-out.
Engine::Routine HintWindow::Hint(Engine::Ref<HintWindow> self) {
    using UI::TweenExtensions::TweenGlobalPosition;
    using UI::TweenExtensions::TweenScale;
    using UI::TweenMode;
    for (;;) {
        HintWindow* window = self.Get();
        if (!window) co_return;
        co_await Engine::WaitSeconds{window->waitTime};
        window = self.Get();
        if (!window) co_return;
        // No target: nothing until the next release or level start.
        if (!window->ChooseHint()) co_return;
        if (!window->extraTimeUsed) {
            window->extraTimeUsed = true;
            co_await Engine::WaitSeconds{window->extraTime};
            window = self.Get();
            if (!window) co_return;
        }
        Engine::SceneObject* pointer = window->hand.Get();
        if (!pointer) co_return;
        ++window->hintsShown;
        // The timings are copied to locals, so one pass keeps the same values throughout and later
        // steps need only check that the window still exists.
        const float shift = window->alphaShiftTime;
        const float idle = window->idleTime;
        const float press = window->pressTime;
        const float hold = window->holdTime;
        const float drag = window->dragTime;
        pointer->SetPosition(window->currentStart);
        pointer->SetLocalScale(glm::vec3(1.0f));
        if (AlphaGroup* group = window->alphaGroup.Get()) group->TweenAlpha(0.0f, 1.0f, shift);
        // Waits out the fade-in plus a pause, so the press starts on a fully visible hand.
        co_await Engine::WaitSeconds{shift + idle};
        if (!self) co_return;
        TweenScale(pointer, nullptr, 0.8f, press, TweenMode::OneWay, 1);
        co_await Engine::WaitSeconds{press};
        window = self.Get();
        if (!window) co_return;
        // A drag holds at the start, glides to the target, holds again and lifts back to full
        // scale; a tap stays in place.
        if (window->needDrag) {
            co_await Engine::WaitSeconds{hold};
            window = self.Get();
            if (!window) co_return;
            TweenGlobalPosition(pointer, nullptr, window->currentStart, window->currentTarget, drag, TweenMode::OneWay, 1, 0.0f);
            co_await Engine::WaitSeconds{drag + hold};
            if (!self) co_return;
            TweenScale(pointer, nullptr, 1.0f, press, TweenMode::OneWay, 1);
            co_await Engine::WaitSeconds{press + idle};
        } else {
            const std::array<HandStep, 3> tap = HandTap(press, idle);
            for (const HandStep& step : tap) {
                TweenScale(pointer, nullptr, step.scale, step.seconds, TweenMode::OneWay, 1);
                // With press 0.2 and idle 0.5 the three waits are 0.7, 0.1 and 0.6 seconds, 1.4 in
                // all.
                co_await Engine::WaitSeconds{step.seconds + step.rest};
                if (!self) co_return;
            }
        }
        window = self.Get();
        if (!window) co_return;
        if (AlphaGroup* group = window->alphaGroup.Get()) group->TweenAlpha(1.0f, 0.0f, shift);
        // The fade-out has to finish before the next round, which may move the hand to a new
        // start.
        co_await Engine::WaitSeconds{shift};
        window = self.Get();
        if (!window) co_return;
        // Exact comparison works here because waitTime was assigned directly from initialWaitTime,
        // not calculated.
        if (window->waitTime == window->initialWaitTime) window->waitTime = window->defaultWaitTime;
    }
}

} // namespace Qorv::ZIVIDA
