#pragma once

#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv {
class DataString;
}

namespace Qorv::MABBEX {

/// The settings window of the follower-gathering edition: the player's name and id, the build's
/// version, the rate-us button while the player has not rated, and three switches (sound, music,
/// vibration) whose labels say their state. What the switches change is bound in the designer
/// data (a UIToggle on the player's flags, say); the window only relabels them and plays the
/// press tween.
///
/// After each show: the version text is the translation of "c_version", ": " and the version of
/// the development-info service; the name text the player text dataUserNameStringId; the id text
/// the translation of "c_id", ": " and the player text dataUserIdRefId; the rate-us button shows
/// while the player bool rateUsId is false (left as it is without the record). Each text is
/// optional. UpdateToggleStrings (bound to the switches' changes) writes "caption_sound_on" or
/// "caption_sound_off" (music, vibration alike) translated; OnSoundSwitchTween and
/// OnMusicSwitchTween (bound to the switches) play the press tween on the switch.
///
/// Designer fields after Window's: "soundSwitcherToggle", "musicSwitcherToggle",
/// "vibrationSwitcherToggle", "soundSwitcherText", "musicSwitcherText", "vibrationSwitcherText",
/// "rateUsButton", "userNickNameText", "appVersionText", "userIDText", "dataUserNameStringId"
/// ("strings.login"), "dataUserIdRefId" ("strings.playerId"), "rateUsId" ("bools.rateUs").
class WindowSettings : public UI::Window {
public:
    Engine::Ref<Engine::UI::Toggle> soundSwitcherToggle;
    Engine::Ref<Engine::UI::Toggle> musicSwitcherToggle;
    Engine::Ref<Engine::UI::Toggle> vibrationSwitcherToggle;
    Engine::Ref<Engine::UI::Text> soundSwitcherText;
    Engine::Ref<Engine::UI::Text> musicSwitcherText;
    Engine::Ref<Engine::UI::Text> vibrationSwitcherText;
    Engine::Ref<Engine::UI::RectTransform> rateUsButton;
    Engine::Ref<Engine::UI::Text> userNickNameText;
    Engine::Ref<Engine::UI::Text> appVersionText;
    Engine::Ref<Engine::UI::Text> userIDText;
    std::string dataUserNameStringId = "strings.login";
    std::string dataUserIdRefId = "strings.playerId";
    std::string rateUsId = "bools.rateUs";

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, soundSwitcherToggle);
        QORV_FIELD(v, musicSwitcherToggle);
        QORV_FIELD(v, vibrationSwitcherToggle);
        QORV_FIELD(v, soundSwitcherText);
        QORV_FIELD(v, musicSwitcherText);
        QORV_FIELD(v, vibrationSwitcherText);
        QORV_FIELD(v, rateUsButton);
        QORV_FIELD(v, userNickNameText);
        QORV_FIELD(v, appVersionText);
        QORV_FIELD(v, userIDText);
        QORV_FIELD(v, dataUserNameStringId);
        QORV_FIELD(v, dataUserIdRefId);
        QORV_FIELD(v, rateUsId);
    }

    /// "[WindowSettings] " + the object's name.
    std::string Description() const override;
    /// The window's after-show, then the texts and the rate-us button are refreshed.
    void AfterShow(const MessageParameters& parameters) override;

    /// Each switch's text says its state.
    void UpdateToggleStrings();
    /// The press tween on the sound (music) switch, then OnSoundSwitch (OnMusicSwitch).
    void OnSoundSwitchTween();
    void OnMusicSwitchTween();
    /// The ends of the press tweens: the switch itself changes what it is bound to.
    void OnSoundSwitch() {}
    void OnMusicSwitch() {}

    /// The player's name and id records, or nullptr before they were found.
    Qorv::DataString* DataString() const { return dataString.Get(); }
    Qorv::DataString* DataStringUserId() const { return dataStringUserId.Get(); }

protected:
    /// The window's creation, then the player's name and id are looked up.
    void OnCreated() override;

private:
    // Looks up the name and id records that are not found yet (the profile may load later).
    void FindRecords();
    void Refresh();

    Engine::Ref<Qorv::DataString> dataString;
    Engine::Ref<Qorv::DataString> dataStringUserId;
};

} // namespace Qorv::MABBEX
