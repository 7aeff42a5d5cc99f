/*
 * Runs the gate as a cycle of showing, asking and reacting to a tap. Appear stores the caller's
 * action and calls Reset, which binds each button to Right or Wrong; Wrong calls Reset again with
 * the same action, while Right leads to Disappear or DisappearFancy. Both endings wait in
 * AfterAnimation, whose handle is kept in animation so that a new appearance can stop a pending
 * one. Active(false) ends the cycle and drops the action.
 */
#include "editions/kids/settings/PanelParentsControl.h"

#include "editions/kids/settings/WindowSettings.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IAnalitycs.h"
#include "core/contracts/IDevelopmentInfo.h"
#include "core/bus/Message.h"
#include "core/registry/StaticType.h"
#include "editions/kids/AlphaGroup.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UISound.h"
#include "ui/dialogs/DialogLinks.h"
#include "ui/tweens/TweenExtensions.h"

#include <utility>

namespace Qorv::ZIVIDA {

namespace {
template <class T>
T* FindInScene(Engine::World* world) {
    if (!world) return nullptr;
    for (Engine::SceneObject* root : world->Roots())
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}
void SetImage(const Engine::Ref<Engine::UI::Image>& picture, bool enabled) {
    if (Engine::UI::Image* live = picture.Get()) live->SetEnabled(enabled);
}
} // namespace

// The gate.

void PanelParentsControl::OnStarted() {
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    Engine::SceneObject* self = Owner();
    // Here and below, a reference set by the designer is kept; only an empty one is looked up.
    if (!image && self) image.Reset(self->GetComponent<Engine::UI::Image>());
    if (!animator && self) animator.Reset(self->GetComponent<Engine::Animator>());
    if (!windowSettings) windowSettings.Reset(FindInScene<WindowSettings>(GetWorld()));
    if (!alphaGroup && answerText) alphaGroup.Reset(answerText->Owner()->GetComponent<AlphaGroup>());
    Active(false);
}

void PanelParentsControl::OnDestroyed() {
    animation.Stop();
    // The subscription was made with this object's raw pointer, so it has to end with the object.
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this);
}

void PanelParentsControl::Active(bool value) {
    shown = value;
    if (Engine::SceneObject* shownContent = content.Get()) shownContent->SetActive(value);
    SetImage(image, value);
    if (!value) customAction = nullptr;
}

void PanelParentsControl::SetTrigger(const char* name) {
    if (Engine::Animator* live = animator.Get()) live->SetTrigger(name);
}

void PanelParentsControl::Appear() { Appear(nullptr); }

void PanelParentsControl::Appear(std::function<void()> action) {
    // A hide still waiting from Disappear would otherwise close the gate just shown and drop its
    // new action.
    animation.Stop();
    Active(true);
    customAction = std::move(action);
    Reset(customAction);
    SetTrigger("appear_t");
}

void PanelParentsControl::Reset(std::function<void()> action) {
    // Range leaves out its upper bound: both numbers are 5 to 9, so the sum is 10 to 18.
    a = Engine::Random::Range(5, 10);
    b = Engine::Random::Range(5, 10);
    const int sum = a + b;
    if (Engine::UI::Text* question = mathText.Get()) question->SetText(std::to_string(a) + "+" + std::to_string(b) + "=");
    if (Engine::UI::Text* answer = answerText.Get()) answer->SetText(std::to_string(sum));
    // The sum is already written in answerText; alpha 0 keeps it unseen until DisappearFancy fades
    // it in.
    if (AlphaGroup* fade = alphaGroup.Get()) fade->value = 0.0f;
    // Reset runs again after a wrong answer. Without this, a button would keep acting for the old
    // question beside the new one.
    for (const auto& button : buttons)
        if (Engine::UI::Button* live = button.Get()) live->OnClick().RemoveAllListeners();
    right = Engine::Random::Range(0, 3);
    // One wrong answer on each side of the sum always left the sum in the middle: a child could
    // pass by tapping the middle number. The sum is the smallest, the middle or the largest at
    // random; two wrong answers on one side differ.
    // below: how many of the wrong answers lie under the sum.
    const int below = Engine::Random::Range(0, 3);
    const int first = Engine::Random::Range(3, 6);
    int second = Engine::Random::Range(3, 6);
    // On one side of the sum, equal distances would give equal answers, so second moves to another
    // value from 3 to 5: 5 becomes 3, 4 becomes 5. With below at 1 the answers lie on opposite
    // sides and cannot meet.
    if (below != 1 && second == first) second = first == 5 ? 3 : first + 1;
    // For 7+6=13: below 0 with distances 3 and 5 gives 16 and 18, below 1 with 4 and 4 gives 9 and
    // 17, below 2 with 3 and 5 gives 10 and 8.
    int wrong[2] = {below >= 1 ? sum - first : sum + first, below == 2 ? sum - second : sum + second};
    // The two wrong answers take the two other buttons in random order.
    if (Engine::Random::Range(0, 2) == 1) std::swap(wrong[0], wrong[1]);
    answers.assign(3, 0);
    int nextWrong = 0;
    for (int i = 0; i < 3; ++i) {
        // nextWrong moves on only at a wrong place, so it stays within the two entries. With right
        // at 1 the order is wrong[0], sum, wrong[1].
        answers[static_cast<size_t>(i)] = i == right ? sum : wrong[nextWrong++];
        if (static_cast<size_t>(i) < buttonTexts.size())
            if (Engine::UI::Text* label = buttonTexts[static_cast<size_t>(i)].Get())
                label->SetText(std::to_string(answers[static_cast<size_t>(i)]));
        if (static_cast<size_t>(i) >= buttons.size()) continue;
        Engine::UI::Button* live = buttons[static_cast<size_t>(i)].Get();
        if (!live) continue;
        // The listeners hold a Ref and not this, so a click that comes after the gate is gone
        // finds null and does nothing.
        Engine::Ref<PanelParentsControl> me(this);
        if (i == right)
            live->OnClick().AddListener([me, action] {
                if (PanelParentsControl* gate = me.Get()) gate->Right(action);
            });
        else
            live->OnClick().AddListener([me] {
                if (PanelParentsControl* gate = me.Get()) gate->Wrong();
            });
    }
}

void PanelParentsControl::Right(const std::function<void()>& action) {
    if (action) {
        // The action runs while the gate is still shown; closing starts once it returns.
        action();
        Disappear();
    } else {
        DisappearFancy();
    }
    ParentsAnalytics("success");
}

void PanelParentsControl::Reaction(Qorv::Message message, const MessageParameters&) {
    // The gate stays subscribed while hidden, so shown keeps the back key from closing and
    // reporting a gate that is not open.
    if (message == Qorv::Message::CancelPage && shown) OnCloseClick();
}

void PanelParentsControl::OnCloseClick() {
    UI::PlaySound(closeSound);
    ParentsAnalytics("closed");
    Disappear();
}

void PanelParentsControl::Disappear() {
    SetTrigger("disappear_t");
    animation.Stop();
    // Without an active owner there is no wait: the gate hides at once.
    if (Owner() && Owner()->ActiveInHierarchy())
        animation = StartRoutine(AfterAnimation(Engine::Ref<PanelParentsControl>(this), animationTime,
                                                &PanelParentsControl::DeactivateForAnim));
    else
        DeactivateForAnim();
}

void PanelParentsControl::DisappearFancy() {
    // Taps during the reveal must not start a second reveal or draw a new question.
    for (const auto& button : buttons)
        if (Engine::UI::Button* live = button.Get()) live->OnClick().RemoveAllListeners();
    if (AlphaGroup* fade = alphaGroup.Get()) fade->TweenAlpha(0.0f, 1.0f, 0.5f);
    Engine::Ref<PanelParentsControl> me(this);
    // Second half of the ending, run after the answer's scale tween. The gate may be gone by then,
    // hence the check of the Ref.
    auto revealed = [me] {
        PanelParentsControl* gate = me.Get();
        if (!gate) return;
        gate->SetTrigger("disappearFancy_t");
        gate->animation.Stop();
        if (gate->Owner() && gate->Owner()->ActiveInHierarchy())
            gate->animation = gate->StartRoutine(AfterAnimation(me, gate->animationTime, &PanelParentsControl::OpenSettings));
        else
            gate->OpenSettings();
    };
    // Without an answer text no tween would call revealed, and the settings would not open, so it
    // is called directly.
    if (Engine::UI::Text* answer = answerText.Get())
        UI::TweenExtensions::TweenScale(answer->Owner(), revealed, 1.0f, 1.5f, 0.25f, UI::TweenMode::PingPong, 1);
    else
        revealed();
}

void PanelParentsControl::Wrong() {
    ParentsAnalytics("rejected");
    SetTrigger("wrong_t");
    if (Engine::SceneObject* shaken = content.Get()) {
        const glm::vec3 at = shaken->LocalPosition();
        UI::TweenExtensions::TweenPosition(shaken, nullptr, at, at + glm::vec3(30.0f, 0.0f, 0.0f), 0.06f,
                                           UI::TweenMode::PingPong, 2, 0.0f);
    }
    Reset(customAction);
}

void PanelParentsControl::OpenSettings() {
    if (WindowSettings* settings = windowSettings.Get()) settings->Appear();
    else Engine::Log::Error(Description() + ": no settings window in the scene", this);
    // Hides even when no settings window was found, so the gate does not stay on screen.
    Active(false);
}

void PanelParentsControl::ParentsAnalytics(const std::string& result) {
    IAnalitycs* analytics = Analitycs();
    if (!analytics) return;
    Engine::ValueDict event;
    event.Set("result", Engine::Value(result));
    analytics->SendEvent("parental_control", event);
}

// Static, with the gate passed as a Ref: it may be destroyed during the wait, and then the chosen
// ending is skipped.
Engine::Routine PanelParentsControl::AfterAnimation(Engine::Ref<PanelParentsControl> self, float seconds,
                                                    void (PanelParentsControl::*then)()) {
    co_await Engine::WaitSeconds{seconds};
    if (PanelParentsControl* gate = self.Get()) (gate->*then)();
}

// The button.

// The settings window.

} // namespace Qorv::ZIVIDA
