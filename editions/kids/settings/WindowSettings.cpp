/*
 * Keeps the sound and music flags in step with the settings store, the pairs of on and off
 * pictures, and the listeners of the option message. Creation loads the flags and hides the
 * window, start announces them, and each switch flips, stores, redraws and announces in turn.
 * Showing and hiding share one routine handle, which lets a new Appear cancel a hide that is still
 * waiting.
 */
#include "editions/kids/settings/WindowSettings.h"

#include "core/bus/Message.h"
#include "core/contracts/IDevelopmentInfo.h"
#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "engine/ISettingsStore.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/DialogLinks.h"

namespace Qorv::ZIVIDA {

namespace {
void SetImage(const Engine::Ref<Engine::UI::Image>& picture, bool enabled) {
    if (Engine::UI::Image* live = picture.Get()) live->SetEnabled(enabled);
}
} // namespace

void WindowSettings::OnCreated() {
    Window::OnCreated();
    Engine::SceneObject* self = Owner();
    // A reference set by the designer wins; only an empty one is filled from the window's own
    // object.
    if (!animator && self) animator.Reset(self->GetComponent<Engine::Animator>());
    if (!image && self) image.Reset(self->GetComponent<Engine::UI::Image>());
    Engine::ISettingsStore& store = Engine::Settings::Current();
    // A missing key leaves the designer's value in place. A stored 1 reads as on and any other
    // number, such as 0 or 2, as off.
    if (store.HasKey(MusicKey)) musicOn = store.GetInt(MusicKey) == 1;
    if (store.HasKey(SoundKey)) soundOn = store.GetInt(SoundKey) == 1;
    ShowSwitches();
    Active(false);
}

void WindowSettings::OnStarted() {
    Window::OnStarted();
    if (Engine::UI::Text* version = versionText.Get()) {
        auto* info = ExtensionsBase::Instance<IDevelopmentInfo>(Qorv::StaticType::DevelopmentInfo);
        version->SetText("Version: " + (info ? info->Version() : std::string()));
    }
    Announce(soundOn, OptionType::CommonSound);
    Announce(musicOn, OptionType::MusicSound);
}

void WindowSettings::OnDestroyed() {
    animation.Stop();
    Window::OnDestroyed();
}

void WindowSettings::ShowSwitches() {
    SetImage(enableMusic, musicOn);
    SetImage(disableMusic, !musicOn);
    SetImage(enableSound, soundOn);
    SetImage(disableSound, !soundOn);
}

void WindowSettings::Announce(bool on, OptionType type) {
    Event(Qorv::Message::OptionChanged, MessageParameters(on ? 1.0f : 0.0f, type));
}

void WindowSettings::Active(bool value) {
    shown = value;
    if (Engine::SceneObject* shownContent = content.Get()) shownContent->SetActive(value);
    SetImage(image, value);
}

void WindowSettings::Appear() {
    // A hide left waiting would blank the window just reopened: with a 0.25 s wait, reopening
    // after 0.1 s would show the content for only 0.15 s.
    animation.Stop();
    Active(true);
    if (Engine::Animator* live = animator.Get()) live->SetTrigger("appearFancy_t");
}

void WindowSettings::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    Window::Reaction(message, parameters);
    // The flag shown turns false when the hide is carried out, not when it is requested, so a
    // second back key during the wait starts the wait again.
    if (message == Qorv::Message::CancelPage && shown) OnClose();
}

void WindowSettings::Disappear() {
    if (Engine::Animator* live = animator.Get()) live->SetTrigger("disappear_t");
    animation.Stop();
    // The delayed hide needs an object active in the hierarchy to run its routine; otherwise there
    // is no animation to wait for and the content is hidden at once.
    if (Owner() && Owner()->ActiveInHierarchy())
        animation = StartRoutine(HideLater(Engine::Ref<WindowSettings>(this), animationTime));
    else
        DeactivateForAnim();
}

// The reference is a by-value parameter, so the coroutine frame keeps its own copy across the
// wait. It is asked again afterwards because the window may be gone by then.
Engine::Routine WindowSettings::HideLater(Engine::Ref<WindowSettings> self, float seconds) {
    co_await Engine::WaitSeconds{seconds};
    if (WindowSettings* window = self.Get()) window->DeactivateForAnim();
}

void WindowSettings::OnSoundSwitch() {
    soundOn = !soundOn;
    Engine::Settings::Current().SetInt(SoundKey, soundOn ? 1 : 0);
    ShowSwitches();
    Announce(soundOn, OptionType::CommonSound);
}

void WindowSettings::OnMusicSwitch() {
    musicOn = !musicOn;
    Engine::Settings::Current().SetInt(MusicKey, musicOn ? 1 : 0);
    ShowSwitches();
    Announce(musicOn, OptionType::MusicSound);
}

void WindowSettings::PoliceOpen() {
    UI::OpenConfiguredLink(policeUrl, "policeUrl", Description(), this);
    Disappear();
}

void WindowSettings::RateOpen() {
    UI::OpenConfiguredLink(rateUsUrl, "rateUsUrl", Description(), this);
    Disappear();
}

} // namespace Qorv::ZIVIDA
