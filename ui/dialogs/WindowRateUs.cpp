/*
 * Turns taps on the star toggles into a rating and acts on it once the OK button is clicked. The
 * rating has no field of its own: the enabled state of the star images holds it, written by
 * LightStars and counted back by Rating. OnCreated hangs the handlers, AfterShow clears the stars
 * on each show, and OkButtonClick is reached through the end of the button's tween or, without a
 * tween service, straight from the click. The handlers keep a watched reference to the window and
 * do nothing once it is gone.
 */
#include "ui/dialogs/WindowRateUs.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IAnalitycs.h"
#include "core/bus/Message.h"
#include "core/registry/StaticType.h"
#include "data/DataLookups.h"
#include "data/player/DataBool.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Value.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "ui/UISound.h"
#include "ui/dialogs/DialogLinks.h"
#include "ui/tweens/TweenExtensions.h"

namespace Qorv::UI {

bool PlatformIsAndroid() {
#if defined(__ANDROID__)
    return true;
#else
    return false;
#endif
}

std::string WindowRateUs::Description() const { return "[WindowRateUs] " + Name(); }

namespace {

// The toggle a star image belongs to: on the image's object or its parent's.
Engine::UI::Toggle* ToggleOf(Engine::UI::Image* star) {
    if (!star) return nullptr;
    if (auto* toggle = star->Owner()->GetComponent<Engine::UI::Toggle>()) return toggle;
    Engine::SceneObject* parent = star->Owner()->Parent();
    return parent ? parent->GetComponent<Engine::UI::Toggle>() : nullptr;
}

} // namespace

// Rewrites the whole row, so the lit stars are always the first ones: a count of 3 lights indexes
// 0 to 2 and darkens the rest. A star image without a toggle is still switched.
void WindowRateUs::LightStars(int count) {
    for (size_t i = 0; i < rateStars.size(); ++i) {
        Engine::UI::Image* image = rateStars[i].Get();
        const bool on = static_cast<int>(i) < count;
        // A notifying change would run the tap listener from OnCreated, which calls LightStars
        // again.
        if (Engine::UI::Toggle* toggle = ToggleOf(image)) toggle->SetIsOnWithoutNotify(on);
        if (image) image->SetEnabled(on);
    }
}

void WindowRateUs::OnCreated() {
    Window::OnCreated();
    // A tap on a star lights it and every star before it; a tap on the last lit star takes it back.
    for (size_t i = 0; i < rateStars.size(); ++i)
        if (Engine::UI::Toggle* toggle = ToggleOf(rateStars[i].Get()))
            toggle->OnValueChanged().AddListener([self = Engine::Ref<WindowRateUs>(this), i](bool on) {
                WindowRateUs* window = self.Get();
                if (!window) return;
                const Engine::UI::Image* next = i + 1 < window->rateStars.size() ? window->rateStars[i + 1].Get() : nullptr;
                // The tapped toggle has already flipped here, so the next star tells whether a
                // later one was lit. With four stars lit, tapping index 1 gives on = false but
                // index 2 is lit, so two stars stay; tapping index 3 finds nothing lit after it,
                // so three stay.
                const bool laterLit = next && next->Enabled();
                window->LightStars(static_cast<int>(on || laterLit ? i + 1 : i));
            });
    Engine::UI::Button* ok = okButton.Get();
    if (!ok) {
        Engine::Log::Warning(Description() + ": no OK button is set; the player cannot rate here", this);
        return;
    }
    ok->OnClick().AddListener([self = Engine::Ref<WindowRateUs>(this)] {
        WindowRateUs* window = self.Get();
        Engine::UI::Button* button = window ? window->okButton.Get() : nullptr;
        if (!button) return;
        // Runs when the tween ends, by which time the window may be gone, so it looks the window
        // up again.
        auto rate = [self] {
            if (WindowRateUs* live = self.Get()) live->OkButtonClick();
        };
        if (!ExtensionsBase::Exists(Qorv::StaticType::TweenAnimation)) {
            // The entry point reports the missing service; the click still rates.
            TweenExtensions::TweenScale(button->Owner(), nullptr, TweenMode::PingPong, 1);
            rate();
            return;
        }
        TweenExtensions::TweenScale(button->Owner(), rate, TweenMode::PingPong, 1);
    });
}

void WindowRateUs::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    LightStars(0);
}

int WindowRateUs::Rating() const {
    int rating = 0;
    // Unset star references are skipped and add nothing to the rating.
    for (const Engine::Ref<Engine::UI::Image>& star : rateStars)
        if (const Engine::UI::Image* image = star.Get(); image && image->Enabled()) ++rating;
    return rating;
}

void WindowRateUs::OkButtonClick() {
    const int rating = Rating();
    if (rating == 0) return;
    // Only a rating of exactly 5 opens the store page; 1 to 4 go through the remaining steps
    // alone.
    if (rating == 5) OpenStorePage();
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::Rate, {rating});
    PlaySound(soundOnButtonClick);
    Close(-1.0f);
    // A missing record costs only the memory of the rating; the analytics event below is still
    // sent.
    if (DataBool* rated = ExtensionsBase::GetData<DataBool>(ReferenceType::Bools, rateUsId))
        rated->Set(true);
    else
        Engine::Log::Warning(Description() + ": the player bool '" + rateUsId +
                                 "' is missing; the rating is not remembered",
                             this);
    if (IAnalitycs* analitycs = Analitycs()) {
        Engine::ValueDict parameters;
        parameters.Set("rate", Engine::Value(rating));
        analitycs->SendEvent("rateUs", parameters);
    }
}

void WindowRateUs::OpenStorePage() {
    if (PlatformIsAndroid())
        OpenConfiguredLink(playGoogleUrl, "playGoogleUrl", Description(), this);
    else
        OpenConfiguredLink(iTunesUrl, "iTunesUrl", Description(), this);
}

} // namespace Qorv::UI
