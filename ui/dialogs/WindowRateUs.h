#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/pages/Window.h"

#include <string>
#include <vector>

namespace Qorv::UI {

/// True when the program runs on Android. The one place that asks the platform: this program is
/// built for Linux, where it is false.
bool PlatformIsAndroid();

/// The rate-us prompt. The player enables star images (the template's star toggles show them; a
/// tap on a star lights it and every star before it and none after it, a tap on the last lit star
/// turns it off again); the OK button's click plays the press tween on the button and, when it
/// ends, OkButtonClick rates with the number of enabled stars:
/// no star does nothing (the window stays); otherwise five stars first open the store page
/// (playGoogleUrl on Android, iTunesUrl elsewhere, through LinkOpener: https only), then Rate
/// [stars] goes to the UI service, the click sound plays, the window closes at once, the player
/// bool rateUsId becomes true and the analytics event "rateUs" {"rate": stars} is sent.
/// Every show starts with every star disabled.
///
/// Designer fields after Window's: "rateStars", "okButton", "soundOnButtonClick" (12; below 0:
/// silent), "rateUsId" ("bools.rateUs"), "playGoogleUrl" and "iTunesUrl" (no defaults: the store
/// pages are configuration).
class WindowRateUs : public Window {
public:
    std::vector<Engine::Ref<Engine::UI::Image>> rateStars;
    Engine::Ref<Engine::UI::Button> okButton;
    int soundOnButtonClick = 12;
    std::string rateUsId = "bools.rateUs";
    std::string playGoogleUrl;
    std::string iTunesUrl;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, rateStars);
        QORV_FIELD(v, okButton);
        QORV_FIELD(v, soundOnButtonClick);
        QORV_FIELD(v, rateUsId);
        QORV_FIELD(v, playGoogleUrl);
        QORV_FIELD(v, iTunesUrl);
    }

    /// "[WindowRateUs] " + the object's name.
    std::string Description() const override;
    /// The window's after-show, then every star image is disabled.
    void AfterShow(const MessageParameters& parameters) override;
    /// Rates with the enabled stars (see the class).
    void OkButtonClick();
    /// The number of enabled star images.
    int Rating() const;
    /// Lights the first count stars (toggles and images) and turns the others off.
    void LightStars(int count);

protected:
    /// The element's creation step, then the OK button's click is handled.
    void OnCreated() override;

private:
    void OpenStorePage();
};

} // namespace Qorv::UI
