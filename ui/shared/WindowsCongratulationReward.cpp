/*
 * Shows one reward and closes the window by countdown or by the OK button. A new show reaches
 * TakeReward through AfterShow, while a show on a window already on screen goes there directly.
 * TakeReward stores the reward and the next page, and ShowReward then fills the icon and caption
 * and restarts the count.
 */
#include "ui/shared/WindowsCongratulationReward.h"

#include "content/SpriteAsset.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/contracts/IResourcesLoader.h"
#include "core/types/Page.h"
#include "data/prices/IPrice.h"
#include "engine/Log.h"

namespace Qorv::MABBEX {

std::string WindowsCongratulationReward::Description() const { return "[WindowsCongratulationReward] " + Name(); }

void WindowsCongratulationReward::OnCreated() {
    Window::OnCreated();
    if (Engine::UI::Button* ok = okButton.Get())
        ok->OnClick().AddListener([self = Engine::Ref<WindowsCongratulationReward>(this)] {
            if (WindowsCongratulationReward* window = self.Get()) window->OnOk();
        });
}

void WindowsCongratulationReward::OnOk() {
    // One close a show: a second click before the page changes asks for nothing more.
    if (closedByOk || !OnScreen()) return;
    // Set before closing, and cleared by TakeReward, so the next reward can be closed by OK again.
    closedByOk = true;
    Close(-1.0f);
}

void WindowsCongratulationReward::Show(bool show, const MessageParameters& parameters) {
    if (show && OnScreen()) {
        TakeReward(parameters);
        return;
    }
    Window::Show(show, parameters);
}

void WindowsCongratulationReward::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    TakeReward(parameters);
}

void WindowsCongratulationReward::TakeReward(const MessageParameters& parameters) {
    closedByOk = false;
    reward.Reset(ExtensionMethods::Get<Qorv::IPrice*>(parameters, 0));
    const Page after = ExtensionMethods::Get<Page>(parameters, 1);
    // Index 1 is the second Page among the parameters, the first being the page that opened the
    // window. None keeps the pageOnClose already set.
    if (after != Page::None) pageOnClose = after;
    ShowReward();
}

void WindowsCongratulationReward::ShowReward() {
    Qorv::IPrice* shown = reward.Get();
    // Without a reward the method ends before the countdown is touched.
    if (!shown) return;
    if (Engine::UI::Image* icon = rewardIcon.Get()) {
        IResourcesLoader* loader = ResourcesLoader();
        // Without the picture the icon keeps the one it had.
        if (SpriteAsset* picture = loader ? loader->Load<SpriteAsset>(shown->Icon()) : nullptr)
            icon->SetSprite(picture->Sprite());
    }
    if (Engine::UI::Text* caption = rewardCaptionText.Get(); caption && shown->TextLeft().empty()) {
        Engine::Log::Error("reward with id " + shown->Id() +
                               " has empty lefttext. It require to show congratulation captionn!",
                           this);
        caption->SetText(ExtensionMethods::Translate("caption_you_got") + " " +
                         ExtensionMethods::Translate(shown->TextRight()));
    }
    // The old routine must stop first: two running at once would both lower counter and close the
    // window early.
    StopRoutine(countdown);
    counter = timeCount;
    countdown = StartRoutine(Countdown(Engine::Ref<WindowsCongratulationReward>(this)));
}

// Static, with the Ref taken by value, so the coroutine's own copy outlives each wait and can tell
// whether the window still exists.
Engine::Routine WindowsCongratulationReward::Countdown(Engine::Ref<WindowsCongratulationReward> self) {
    while (true) {
        co_await Engine::WaitSeconds{1.0};
        WindowsCongratulationReward* window = self.Get();
        if (!window) co_return;
        // before is the value ahead of the decrement: a timeCount of 3 gives 3, 2, 1 and closes
        // after the third second, while 0 closes after the first.
        const int before = window->counter--;
        if (before <= 1) {
            window->Close(-1.0f);
            co_return;
        }
    }
}

} // namespace Qorv::MABBEX
