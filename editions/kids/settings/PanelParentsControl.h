#pragma once

#include "editions/kids/AlphaGroup.h"
#include "editions/kids/settings/WindowSettings.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "core/bus/ISubscriber.h"
#include "core/types/OptionType.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/UIBase.h"
#include "ui/pages/Window.h"

#include <functional>
#include <string>
#include <vector>

namespace Qorv::ZIVIDA {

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

} // namespace Qorv::ZIVIDA
