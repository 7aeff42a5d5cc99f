/*
 * Runs the level-select screen and its hint hand. AfterShow takes the location from the message
 * parameters and sends the UI an InitSlots event with the roots that receive the icons. Reaction
 * then follows the page messages: a starting game hides the content and stops the hint, while a
 * return to the screen shows the content and restarts it. ActivateHint resets the hand and starts
 * the Hint coroutine, which waits, asks GetIcon for an unfinished level, plays the tap there and
 * repeats. Hint reaches the window through a Ref and looks it up again after its waits, since the
 * window may be gone by then.
 */
#include "editions/kids/WindowLevelSelect.h"

#include "core/contracts/IUI.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "editions/kids/AlphaGroup.h"
#include "editions/kids/DataLocation.h"
#include "editions/kids/GameManagerWumpe.h"
#include "editions/kids/ItemLevelIcon.h"
#include "editions/kids/hints/HandTap.h"
#include "engine/SceneObject.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/tweens/TweenExtensions.h"

namespace Qorv::ZIVIDA {

using ExtensionMethods::Get;

void WindowLevelSelect::OnStarted() {
    if (Engine::SceneObject* pointer = hand.Get()) {
        handImage.Reset(pointer->GetComponentInChildren<Engine::UI::Image>(true));
        alphaGroup.Reset(pointer->GetComponentInChildren<AlphaGroup>(true));
    }
    Window::OnStarted();
}

void WindowLevelSelect::OnDestroyed() {
    hintRoutine.Stop();
    Window::OnDestroyed();
}

void WindowLevelSelect::ShowContent(bool show) {
    if (Engine::SceneObject* shown = content.Get()) shown->SetActive(show);
}

void WindowLevelSelect::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    ShowContent(true);
    location.Reset(Get<DataLocation*>(parameters, 0));
    // The parameters are read by position, so their order here must match what the receiver of
    // InitSlots expects.
    if (IUI* ui = UI())
        ui->Event(Qorv::Message::InitSlots,
                  MessageParameters(root.Get(), bonusRoot.Get(), miniGamesRoot.Get(), locationToggleGroup.Get(),
                                    location.Get(), bg.Get(), baseColumnCount, columnTemplate, ReferenceType::Levels,
                                    blurImage.Get()));
}

void WindowLevelSelect::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    Window::Reaction(message, parameters);
    switch (message) {
    case Qorv::Message::GamePhase:
        ShowContent(false);
        DeactivateHint();
        break;
    case Qorv::Message::SetPage:
        ShowContent(true);
        // Other pages still show the content but leave the hint as it is.
        if (Get<Page>(parameters, 0) == Page::GameMode) ActivateHint();
        break;
    case Qorv::Message::CancelPage:
        if (GameManagerWumpe* manager = GameManagerWumpe::Find()) manager->CheckBlockingObject();
        ShowContent(true);
        ActivateHint();
        break;
    case Qorv::Message::RequestPage: ShowContent(true); break;
    default: break;
    }
}

void WindowLevelSelect::ActivateHint() {
    // Stopping the old coroutine first keeps a repeated call from leaving two that move the same
    // hand, and makes the wait start over.
    hintRoutine.Stop();
    Engine::SceneObject* pointer = hand.Get();
    if (pointer) pointer->SetActive(true);
    waitTime = initialWaitTime;
    // The hand is active from here on but stays at alpha 0 until the first cycle fades it in.
    if (AlphaGroup* group = alphaGroup.Get()) group->value = 0.0f;
    if (Engine::UI::Image* picture = handImage.Get(); picture && !sprites.empty())
        picture->SetSpritePath(sprites[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(sprites.size())))]);
    // The record is taken once per activation; GetIcon uses this one rather than the location
    // received in AfterShow. Without a manager it is null, and the hint ends after its first wait.
    GameManagerWumpe* manager = GameManagerWumpe::Find();
    currentLocation.Reset(manager ? manager->CurrentLocationData() : nullptr);
    // A hidden window runs no routines: the hint starts when it shows.
    if (Owner() && Owner()->ActiveInHierarchy()) hintRoutine = StartRoutine(Hint(Engine::Ref<WindowLevelSelect>(this)));
}

void WindowLevelSelect::DeactivateHint() {
    if (Engine::SceneObject* pointer = hand.Get()) pointer->SetActive(false);
    hintRoutine.Stop();
}

// Icons are gathered from root and then bonusRoot and scanned backwards, so bonus levels come
// first. With A and B in root and C in bonusRoot, an unfinished C is chosen; once C is complete, B
// is tried next. Icons being destroyed are left out, so the hand does not point at one about to
// vanish.
Engine::SceneObject* WindowLevelSelect::GetIcon() {
    currentIcon.Reset();
    DataLocation* record = currentLocation.Get();
    if (!record) return nullptr;
    std::vector<UI::ItemLevelIcon*> icons;
    for (Engine::UI::RectTransform* parent : {root.Get(), bonusRoot.Get()})
        if (parent)
            for (UI::ItemLevelIcon* icon : parent->Owner()->GetComponentsInChildren<UI::ItemLevelIcon>())
                if (!icon->IsDestroying()) icons.push_back(icon);
    for (auto it = icons.rbegin(); it != icons.rend(); ++it)
        if (!record->IsComplete((*it)->Type())) {
            currentIcon.Reset((*it)->Owner());
            break;
        }
    return currentIcon.Get();
}

Engine::Routine WindowLevelSelect::Hint(Engine::Ref<WindowLevelSelect> self) {
    using UI::TweenExtensions::TweenScale;
    using UI::TweenMode;
    for (;;) {
        WindowLevelSelect* window = self.Get();
        if (!window) co_return;
        co_await Engine::WaitSeconds{window->waitTime};
        window = self.Get();
        if (!window) co_return;
        // The icon is looked up after the wait, so levels won and icons rebuilt in the meantime
        // are taken into account.
        Engine::SceneObject* icon = window->GetIcon();
        Engine::SceneObject* pointer = window->hand.Get();
        // Every level won: no more hints until the next ActivateHint.
        if (!icon || !pointer) co_return;
        ++window->hintCycles;
        // Copies of the times serve the whole cycle, so the steps below need no window access for
        // them, and a changed field takes effect in the next cycle.
        const float shift = window->alphaShiftTime;
        const float idle = window->idleTime;
        const float press = window->pressTime;
        pointer->SetPosition(icon->Position());
        pointer->SetLocalScale(glm::vec3(1.0f));
        if (AlphaGroup* group = window->alphaGroup.Get()) group->TweenAlpha(0.0f, 1.0f, shift);
        // The wait covers the fade and a pause before the press. With the defaults, the fade
        // begins 5 s after activation and the hand starts to shrink at 5.75 s.
        co_await Engine::WaitSeconds{shift + idle};
        if (!self) co_return;
        TweenScale(pointer, nullptr, 0.8f, press, TweenMode::OneWay, 1);
        co_await Engine::WaitSeconds{press};
        if (!self) co_return;
        const std::array<HandStep, 3> tap = HandTap(press, idle);
        for (const HandStep& step : tap) {
            TweenScale(pointer, nullptr, step.scale, step.seconds, TweenMode::OneWay, 1);
            co_await Engine::WaitSeconds{step.seconds + step.rest};
            if (!self) co_return;
        }
        window = self.Get();
        if (!window) co_return;
        if (AlphaGroup* group = window->alphaGroup.Get()) group->TweenAlpha(1.0f, 0.0f, shift);
        co_await Engine::WaitSeconds{shift};
        window = self.Get();
        if (!window) co_return;
        // waitTime was copied from initialWaitTime, so the exact float comparison holds after the
        // first cycle. With the defaults, the wait goes from 5 s to 7 s and stays there until
        // ActivateHint resets it.
        if (window->waitTime == window->initialWaitTime) window->waitTime = window->defaultWaitTime;
    }
}

} // namespace Qorv::ZIVIDA
