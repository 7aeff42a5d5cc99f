#pragma once

#include "core/types/OptionType.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv::ZIVIDA {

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
