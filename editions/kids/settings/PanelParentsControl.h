#pragma once

#include "editions/kids/AlphaGroup.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "core/bus/ISubscriber.h"
#include "core/types/OptionType.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UIBase.h"
#include "ui/pages/Window.h"

#include <functional>
#include <string>
#include <vector>

namespace Qorv::ZIVIDA {

class WindowSettings;

/// The parents' gate in front of the settings: a sum of two numbers from 5 to 9 and three answer
/// buttons in random places, one with the sum and two that differ from it by 3 to 5, the sum being
/// the smallest, the middle or the largest of the three at random. The right
/// answer runs the caller's action and closes the gate, or, without an action, reveals the sum and
/// opens the settings window; a wrong one shakes the panel and draws a new question; the close
/// button dismisses it. Each outcome goes to analytics as "parental_control" with "result" =
/// "success", "rejected" or "closed".
///
/// The engine has no animation clips on the canvas: the designer's animator (when set) gets the
/// triggers "appear_t", "disappear_t", "wrong_t" and "disappearFancy_t", and the ends of the
/// animations come after animationTime seconds (the hide after disappear_t, the settings after
/// disappearFancy_t). The shake is a short position tween of the content.
///
/// Designer fields after UIBase's: "closeSound" (2), "page" (0, not read), "content", "mathText",
/// "answerText", "buttonTexts", "buttons", "windowSettings" (found in the scene when empty),
/// "image", "animator", "alphaGroup" (the AlphaGroup of answerText when empty), "animationTime"
/// (0.25).
class PanelParentsControl : public UI::UIBase, public ISubscriber {
public:
    int closeSound = 2;
    int page = 0;
    Engine::Ref<Engine::SceneObject> content;
    Engine::Ref<Engine::UI::Text> mathText;
    Engine::Ref<Engine::UI::Text> answerText;
    std::vector<Engine::Ref<Engine::UI::Text>> buttonTexts;
    std::vector<Engine::Ref<Engine::UI::Button>> buttons;
    Engine::Ref<WindowSettings> windowSettings;
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<AlphaGroup> alphaGroup;
    float animationTime = 0.25f;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, closeSound);
        QORV_FIELD(v, page);
        QORV_FIELD(v, content);
        QORV_FIELD(v, mathText);
        QORV_FIELD(v, answerText);
        QORV_FIELD(v, buttonTexts);
        QORV_FIELD(v, buttons);
        QORV_FIELD(v, windowSettings);
        QORV_FIELD(v, image);
        QORV_FIELD(v, animator);
        QORV_FIELD(v, alphaGroup);
        QORV_FIELD(v, animationTime);
    }

    /// "Panel Main"; setting it does nothing.
    std::string Description() const override { return "Panel Main"; }
    void SetDescription(const std::string&) override {}
    /// The router's messages: the back key (Message::CancelPage) closes a shown gate as its close
    /// button does.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Shows the gate with a new question.
    void Appear();
    /// The same, with an action for the right answer in place of the settings.
    void Appear(std::function<void()> action);
    /// Shows or hides the content and the backdrop.
    void Active(bool value);
    /// The close button.
    void OnCloseClick();
    void Disappear();
    /// The reveal of the right answer, then the settings.
    void DisappearFancy();
    /// A wrong answer: reported, the panel shakes, a new question.
    void Wrong();
    /// The end of the reveal: the settings window appears and the gate hides.
    void OpenSettings();
    void DeactivateForAnim() { Active(false); }
    void ParentsAnalytics(const std::string& result);

    /// The question now: the two numbers, the index of the right button, the three answers.
    int A() const { return a; }
    int B() const { return b; }
    int RightButton() const { return right; }
    const std::vector<int>& Answers() const { return answers; }
    bool Shown() const { return shown; }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    /// Draws a question and binds the buttons; action is what the right answer runs.
    void Reset(std::function<void()> action);
    void SetTrigger(const char* name);
    static Engine::Routine AfterAnimation(Engine::Ref<PanelParentsControl> self, float seconds,
                                          void (PanelParentsControl::*then)());
    void Right(const std::function<void()>& action);

    int a = 0;
    int b = 0;
    int right = 0;
    std::vector<int> answers;
    bool shown = false;
    // The caller's action of this appearance: it stays bound to the questions drawn after wrong
    // answers, and is dropped when the gate closes.
    std::function<void()> customAction;
    Engine::RoutineHandle animation;
};

/// The button in front of the gate: OnClick (bound to its button's click) shows the gate, found
/// in the scene when the button starts and hidden then.
///
/// Designer field: "panelParentsControl".
class ButtonForParents : public Engine::Behaviour {
public:
    Engine::Ref<PanelParentsControl> panelParentsControl;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, panelParentsControl); }
    void OnClick();

protected:
    void OnStarted() override;
};

/// The kids' settings, reached only through the gate: the sound and music switches (stored as
/// "soundOn" and "musicOn", 1 or 0, on while absent; each announced as Message::OptionChanged
/// [1.0 or 0.0, OptionType::CommonSound or MusicSound] when the window starts and at each switch),
/// the version line and the policy and rate-us links, opened as the UI framework opens links.
/// Appear and Disappear show and hide its content and backdrop (the animator, when set, gets
/// "appearFancy_t" and "disappear_t"; the hide comes animationTime seconds after disappear_t).
///
/// Designer fields after Window's: "enableSound", "disableSound", "enableMusic", "disableMusic",
/// "policeUrl", "rateUsUrl", "musicOn" (true), "soundOn" (true), "animator", "content", "image",
/// "versionText", "animationTime" (0.25).
class WindowSettings : public UI::Window {
public:
    static constexpr const char* DefaultUrl = "https://qorv.example/wumpe/privacy";

    Engine::Ref<Engine::UI::Image> enableSound;
    Engine::Ref<Engine::UI::Image> disableSound;
    Engine::Ref<Engine::UI::Image> enableMusic;
    Engine::Ref<Engine::UI::Image> disableMusic;
    std::string policeUrl = DefaultUrl;
    std::string rateUsUrl = DefaultUrl;
    bool musicOn = true;
    bool soundOn = true;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::SceneObject> content;
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::UI::Text> versionText;
    float animationTime = 0.25f;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, enableSound);
        QORV_FIELD(v, disableSound);
        QORV_FIELD(v, enableMusic);
        QORV_FIELD(v, disableMusic);
        QORV_FIELD(v, policeUrl);
        QORV_FIELD(v, rateUsUrl);
        QORV_FIELD(v, musicOn);
        QORV_FIELD(v, soundOn);
        QORV_FIELD(v, animator);
        QORV_FIELD(v, content);
        QORV_FIELD(v, image);
        QORV_FIELD(v, versionText);
        QORV_FIELD(v, animationTime);
    }

    static constexpr const char* SoundKey = "soundOn";
    static constexpr const char* MusicKey = "musicOn";

    void Appear();
    void Disappear();
    void OnClose() { Disappear(); }
    /// The window's messages, and the back key (Message::CancelPage), which closes shown settings
    /// as their close button does.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    void Active(bool value);
    void DeactivateForAnim() { Active(false); }
    void OnSoundSwitch();
    void OnMusicSwitch();
    void PoliceOpen();
    void RateOpen();
    bool Shown() const { return shown; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void ShowSwitches();
    void Announce(bool on, OptionType type);
    static Engine::Routine HideLater(Engine::Ref<WindowSettings> self, float seconds);
    bool shown = false;
    Engine::RoutineHandle animation;
};

} // namespace Qorv::ZIVIDA
