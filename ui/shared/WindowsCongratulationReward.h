#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv {
class IPrice;
}

namespace Qorv::MABBEX {

/// The reward congratulation: shows a reward (its icon, and "You got" with its right text when
/// the reward has no left text) and closes itself timeCount seconds after it shows (after one
/// second for a timeCount below 1); a new show starts the count again, hiding ends it. The OK
/// button closes it at once, on its first click of a show.
///
/// Shown with [opening Page, IPrice reward, Page after]: the reward is the first IPrice, the
/// second Page (when not None) becomes the page the close asks for (pageOnClose).
///
/// Designer fields after Window's: "okButton", "rewardCaptionText", "rewardIcon", "timeCount" (3).
class WindowsCongratulationReward : public UI::Window {
public:
    Engine::Ref<Engine::UI::Button> okButton;
    Engine::Ref<Engine::UI::Text> rewardCaptionText;
    Engine::Ref<Engine::UI::Image> rewardIcon;
    int timeCount = 3;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, okButton);
        QORV_FIELD(v, rewardCaptionText);
        QORV_FIELD(v, rewardIcon);
        QORV_FIELD(v, timeCount);
    }

    /// "[WindowsCongratulationReward] " + the object's name.
    std::string Description() const override;
    /// The window's after-show, then the reward is taken and shown and the count starts.
    void AfterShow(const MessageParameters& parameters) override;
    /// Shown again while on screen (a new reward): the reward is taken and the count starts over.
    void Show(bool show, const MessageParameters& parameters) override;

    /// The reward shown, or nullptr.
    Qorv::IPrice* Reward() const { return reward.Get(); }
    /// Seconds left of the count.
    int Counter() const { return counter; }

protected:
    /// The window's creation, then the OK button's click closes the window.
    void OnCreated() override;

private:
    void TakeReward(const MessageParameters& parameters);
    void ShowReward();
    void OnOk();
    static Engine::Routine Countdown(Engine::Ref<WindowsCongratulationReward> self);

    Engine::Ref<Qorv::IPrice> reward;
    int counter = 0;
    bool closedByOk = false;
    Engine::RoutineHandle countdown;
};

} // namespace Qorv::MABBEX
