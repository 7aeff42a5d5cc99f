/*
 * Two paths act on the settings list. Play finds a placement's row, fades out the current one and
 * fades in the new one, keeping its index in current. The player's switch, bound by Init once the
 * profile has loaded, activates or deactivates the rows' source objects and leaves current
 * untouched.
 */
#include "content/audio/MusicController.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/MessageParameters.h"
#include "data/DataLookups.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv {

MusicSetting* MusicController::Find(const std::string& placement) {
    if (!indexed) {
        // The index is built once, on the first lookup, so rows added, removed or renamed
        // afterwards are not picked up. With rows "menu", "game", "menu", the name "menu" maps to
        // 2.
        indexed = true;
        // A later row of one placement replaces an earlier one.
        for (size_t i = 0; i < settings.size(); ++i) settingsDictionary.insert_or_assign(settings[i].Placement(), i);
    }
    auto it = settingsDictionary.find(placement);
    return it == settingsDictionary.end() ? nullptr : &settings[it->second];
}

const MusicSetting* MusicController::Current() const {
    return current >= 0 && static_cast<size_t>(current) < settings.size() ? &settings[static_cast<size_t>(current)]
                                                                           : nullptr;
}

void MusicController::Play(const std::string& placement) {
    MusicSetting* next = Find(placement);
    if (!next) {
        Engine::Log::Error(ExtensionMethods::Format("placement '{0}' was not found", placement), this);
        return;
    }
    if (const MusicSetting* playing = Current()) {
        // Returning here keeps a repeated request from restarting the music.
        if (playing == next) return;
        settings[static_cast<size_t>(current)].Stop(StopFadeTime);
    }
    // Both pointers are into settings, so their difference is the row's index: the third row gives
    // 2.
    current = static_cast<int>(next - settings.data());
    next->Play(PlayFadeTime);
}

void MusicController::Init() {
    // A scene without the player's switch mutes through the sound service's mixer settings only.
    if (dataBoolId.empty()) return;
    auto* record = ExtensionsBase::GetData<DataBool>(ReferenceType::Bools, dataBoolId);
    if (!record) return;
    // The callback holds a Ref instead of this, so a call after the controller is gone does
    // nothing.
    Engine::Ref<MusicController> self(this);
    data.Bind(record, [self] {
        if (MusicController* music = self.Get()) music->ApplyMusicSwitch();
    });
    // Applies the value the record already holds, without waiting for a change.
    ApplyMusicSwitch();
}

void MusicController::ApplyMusicSwitch() {
    DataBool* record = data.Get();
    if (!record) return;
    for (MusicSetting& setting : settings) {
        Engine::Audio::AudioSource* source = setting.Source();
        if (!source) continue;
        // Set before SetActive, so the flag is already on when the object becomes active.
        source->SetPlayOnAwake(true);
        source->Owner()->SetActive(record->Value());
    }
}

void MusicController::Reaction(Qorv::Message message, const MessageParameters&) {
    if (message == Qorv::Message::ProfileLoaded) Init();
}

void MusicController::OnStarted() {
    ExtensionsBase::AddSubscriber(Qorv::StaticType::ProfileCommon, this);
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
}

void MusicController::OnDestroyed() {
    data.Unbind();
    // Covers all rows, not just the current one, since an earlier placement may still be fading
    // out.
    for (MusicSetting& setting : settings) setting.StopFade();
    StaticBehaviour::OnDestroyed();
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::ProfileCommon, this);
}

} // namespace Qorv
