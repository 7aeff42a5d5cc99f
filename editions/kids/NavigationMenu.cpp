/*
 * Shows the navigation buttons that fit the current screen. Messages drive it: GamePhase switches
 * to the level buttons, CancelPage back to the location buttons, and Victory starts a delayed
 * routine that brings in the buttons for going on. That routine is held in victory, and each
 * switch of screen stops it first, so a late win cannot put its buttons on another screen. Which
 * buttons appear depends on the game manager's current location and level index.
 */
#include "editions/kids/NavigationMenu.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "editions/kids/DataLocation.h"
#include "editions/kids/GameManagerWumpe.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/tweens/PopOnEnable.h"
#include "ui/tweens/TweenExtensions.h"

namespace Qorv::ZIVIDA {

namespace {

// An empty or dead reference is skipped, so a menu without one of the buttons still works.
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* live = object.Get()) live->SetActive(active);
}

UI::PopOnEnable* Pop(Engine::SceneObject* object) {
    return object ? object->GetComponentInChildren<UI::PopOnEnable>(true) : nullptr;
}

// Sets a pulse of 0.1 scale and 0.25 s on the object's PopOnEnable; an object without one is left
// alone.
void InitPop(Engine::SceneObject* object, int cycles) {
    UI::PopOnEnable* pop = Pop(object);
    if (!pop) return;
    pop->scaleFactor = 0.1f;
    pop->duration = 0.25f;
    pop->cycles = cycles;
    // Enabled again from off, so that the pulse starts with these values.
    pop->SetEnabled(false);
    pop->SetEnabled(true);
}

// A missing location or reference counts as not ready, so callers can pass the result of a lookup
// unchecked.
bool IsReady(DataLocation* location) {
    ReferenceLocation* reference = location ? location->Reference() : nullptr;
    return reference && reference->isReady;
}

} // namespace

std::string NavigationMenu::Description() const { return "[NavigationMenu] " + Name(); }
void NavigationMenu::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

// Finds the manager on first use and keeps it; while none is held, each call searches again.
GameManagerWumpe* NavigationMenu::Manager() {
    if (!gameManagerWumpe) gameManagerWumpe.Reset(GameManagerWumpe::Find());
    return gameManagerWumpe.Get();
}

void NavigationMenu::OnStarted() {
    Manager();
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    // The menu begins in the location state, without waiting for a message.
    ToLocation();
}

void NavigationMenu::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this); }

void NavigationMenu::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    switch (message) {
    case Qorv::Message::GamePhase: ToLevel(); break;
    case Qorv::Message::CancelPage: ToLocation(); break;
    case Qorv::Message::Victory:
        // A second win replaces the routine still waiting from the first.
        victory.Stop();
        if (Owner() && Owner()->ActiveInHierarchy())
            victory = StartRoutine(VictoryDelay(Engine::Ref<NavigationMenu>(this),
                                                ExtensionMethods::Get<LevelType>(parameters, 0)));
        break;
    default: break;
    }
}

// Hides both neighbour buttons first, so without a manager they stay hidden.
void NavigationMenu::ToLocation() {
    victory.Stop();
    SetActive(locationWindow, true);
    SetActive(levelWindow, false);
    SetActive(buttonNextLocation, false);
    SetActive(buttonPreviousLocation, false);
    GameManagerWumpe* manager = Manager();
    if (!manager) return;
    const int i = manager->GetCurrentLocationDataId();
    // The next-location button is never offered from the eighth location on.
    if (i <= 6 && IsReady(manager->GetDataLocation(i + 1))) SetActive(buttonNextLocation, true);
    // At location 0 there is no previous one to ask for; at location 1 the lookup is for 0.
    if (i >= 1 && IsReady(manager->GetDataLocation(i - 1))) SetActive(buttonPreviousLocation, true);
}

void NavigationMenu::ToLevel() {
    victory.Stop();
    SetActive(locationWindow, false);
    SetActive(levelWindow, true);
    SetActive(buttonReplay, false);
    SetActive(buttonNextLevel, false);
    SetActive(buttonNextLocationFirstLevel, false);
    // A win slides buttons about, and a slide may have been cut short, so their places are
    // restored for the new level.
    for (const auto* button : {&buttonToLocation, &buttonReplay, &buttonNextLevel, &buttonNextLocationFirstLevel})
        if (Engine::SceneObject* live = button->Get())
            if (auto* rect = Engine::UI::RectTransform::Of(live)) rect->SetAnchoredPosition({0.0f, 0.0f});
    for (const auto* button : {&buttonToLocation, &buttonReplay, &buttonNextLevel})
        if (UI::PopOnEnable* pop = Pop(button->Get())) pop->SetEnabled(false);
}

// Slides a button in from a corner (direction 1) or out towards it (-1); another direction does
// nothing. Only the signs of x and y count, zero as positive: from (0, 0), x -1 and y 1 with
// direction -1 end at (-250, 250).
void NavigationMenu::TweenButton(Engine::SceneObject* object, float x, float y, int direction) {
    if (!object || (direction != 1 && direction != -1)) return;
    const glm::vec3 offset(x >= 0.0f ? 250.0f : -250.0f, y >= 0.0f ? 250.0f : -250.0f, 0.0f);
    const glm::vec3 position = object->LocalPosition();
    if (direction == 1)
        UI::TweenExtensions::TweenPosition(object, nullptr, position + offset, position, 0.25f, UI::TweenMode::OneWay, 1,
                                           0.0f);
    else
        UI::TweenExtensions::TweenPosition(object, nullptr, position, position + offset, 0.25f, UI::TweenMode::OneWay, 1,
                                           0.0f);
}

// The large cycle count keeps the button pulsing as a lasting hint.
void NavigationMenu::InitPopLong(Engine::SceneObject* object) { InitPop(object, 999); }
void NavigationMenu::InitPopOnce(Engine::SceneObject* object) { InitPop(object, 1); }

Engine::Routine NavigationMenu::VictoryDelay(Engine::Ref<NavigationMenu> self, LevelType levelType) {
    // Memorize and ShapeSorting wins show the buttons without the one-second wait.
    if (levelType != LevelType::Memorize && levelType != LevelType::ShapeSorting) co_await Engine::WaitSeconds{1.0f};
    // The menu is held by reference and looked up after the wait, as it may be gone by then.
    NavigationMenu* menu = self.Get();
    if (!menu) co_return;
    SetActive(menu->buttonReplay, true);
    TweenButton(menu->buttonReplay.Get(), -1.0f, -1.0f, 1);
    GameManagerWumpe* manager = menu->Manager();
    if (!manager) co_return;
    const int index = manager->CurrentLevelTypeId();
    DataLocation* location = manager->CurrentLocationData();
    // Indexes 0 to 7 lead on to another level and 8 to the next location; any other index leaves
    // just the replay button.
    if (index >= 0 && index <= 7) {
        // The next-level button is offered while the bonus is not yet available, or once it has
        // been won.
        if (!location || !location->IsBonusAvailable() || location->IsComplete(LevelType::Bonus)) {
            SetActive(menu->buttonNextLevel, true);
            TweenButton(menu->buttonNextLevel.Get(), 1.0f, -1.0f, 1);
            InitPopLong(menu->buttonNextLevel.Get());
        } else {
            // This win has just made the bonus available: back to the location, where it unlocks.
            InitPopLong(menu->buttonToLocation.Get());
        }
    } else if (index == 8) {
        if (IsReady(manager->GetDataLocation(manager->GetCurrentLocationDataId() + 1))) {
            SetActive(menu->buttonNextLocationFirstLevel, true);
            TweenButton(menu->buttonNextLocationFirstLevel.Get(), 1.0f, -1.0f, 1);
            // The way back slides out as the button to the next location comes in.
            TweenButton(menu->buttonToLocation.Get(), -1.0f, 1.0f, -1);
            InitPopLong(menu->buttonNextLocationFirstLevel.Get());
        } else {
            // With no ready location to follow, the pulse points back to the location screen.
            InitPopLong(menu->buttonToLocation.Get());
        }
    }
}

} // namespace Qorv::ZIVIDA
