/*
 * Fills the settings window after each show and answers its switches. AfterShow leads to Refresh,
 * which first retries the record lookups and then writes whichever texts are set, so a profile
 * that loads after the window was created is picked up at the next show. The switch labels stay
 * outside that path: UpdateToggleStrings alone writes them. A switch press goes through
 * PressTween, which postpones the handler until the tween ends.
 */
#include "ui/shared/WindowSettings.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IDevelopmentInfo.h"
#include "core/contracts/ILocalization.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/DataLookups.h"
#include "data/player/DataBool.h"
#include "data/player/DataCollection.h"
#include "data/player/DataString.h"
#include "engine/SceneObject.h"
#include "ui/tweens/TweenExtensions.h"

namespace Qorv::MABBEX {

namespace {

// The record of an id when the collection is there; quiet before the profile has loaded.
template <class T>
T* FindRecord(ReferenceType type, const std::string& id) {
    DataCollection* collection = ExtensionsBase::FindDatas(type);
    return collection ? collection->GetItem<T>(id) : nullptr;
}

// The key is built from the switch's state: "caption_sound" with the switch on is translated as
// "caption_sound_on". With either part missing nothing is written.
void Label(Engine::UI::Toggle* toggle, Engine::UI::Text* text, const std::string& key) {
    if (!toggle || !text) return;
    text->SetText(ExtensionMethods::Translate(key + (toggle->IsOn() ? "_on" : "_off")));
}

// The press tween on a switch, then the handler; without the tween service the handler runs at once.
void PressTween(Engine::UI::Toggle* toggle, std::function<void()> then) {
    // Without a switch the handler is dropped too, not just the tween.
    if (!toggle) return;
    if (!ExtensionsBase::Exists(Qorv::StaticType::TweenAnimation)) {
        UI::TweenExtensions::TweenScale(toggle->Owner(), nullptr, UI::TweenMode::PingPong, 1);
        then();
        return;
    }
    UI::TweenExtensions::TweenScale(toggle->Owner(), std::move(then), UI::TweenMode::PingPong, 1);
}

} // namespace

std::string WindowSettings::Description() const { return "[WindowSettings] " + Name(); }

void WindowSettings::OnCreated() {
    Window::OnCreated();
    FindRecords();
}

// A record once found is kept and not looked up again. The type is written Qorv::DataString
// because inside this class the plain name DataString means the accessor method.
void WindowSettings::FindRecords() {
    if (!dataStringUserId) dataStringUserId.Reset(FindRecord<Qorv::DataString>(ReferenceType::Strings, dataUserIdRefId));
    if (!dataString) dataString.Reset(FindRecord<Qorv::DataString>(ReferenceType::Strings, dataUserNameStringId));
}

void WindowSettings::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    Refresh();
}

void WindowSettings::Refresh() {
    FindRecords();
    if (Engine::UI::Text* version = appVersionText.Get()) {
        auto* info = ExtensionsBase::Exists(Qorv::StaticType::DevelopmentInfo)
                         ? ExtensionsBase::Instance<IDevelopmentInfo>(Qorv::StaticType::DevelopmentInfo)
                         : nullptr;
        // Without the service the caption and ": " still appear, followed by nothing.
        version->SetText(ExtensionMethods::Translate("c_version") + ": " + (info ? info->Version() : std::string()));
    }
    if (Engine::UI::Text* name = userNickNameText.Get())
        name->SetText(dataString ? dataString->Value() : std::string());
    if (Engine::UI::Text* id = userIDText.Get())
        id->SetText(ExtensionMethods::Translate("c_id") + ": " + (dataStringUserId ? dataStringUserId->Value() : std::string()));
    Engine::UI::RectTransform* rateUs = rateUsButton.Get();
    // Unlike the name and id, this record is looked up afresh on each refresh and not kept.
    const Qorv::DataBool* rated = rateUs ? FindRecord<Qorv::DataBool>(ReferenceType::Bools, rateUsId) : nullptr;
    if (rateUs && rated) rateUs->Owner()->SetActive(!rated->Value());
}

void WindowSettings::UpdateToggleStrings() {
    Label(soundSwitcherToggle.Get(), soundSwitcherText.Get(), "caption_sound");
    Label(musicSwitcherToggle.Get(), musicSwitcherText.Get(), "caption_music");
    Label(vibrationSwitcherToggle.Get(), vibrationSwitcherText.Get(), "caption_vibration");
}

void WindowSettings::OnSoundSwitchTween() {
    // The callback can run after the window is gone, so it holds a Ref and checks it instead of
    // capturing this.
    PressTween(soundSwitcherToggle.Get(), [self = Engine::Ref<WindowSettings>(this)] {
        if (WindowSettings* live = self.Get()) live->OnSoundSwitch();
    });
}

void WindowSettings::OnMusicSwitchTween() {
    PressTween(musicSwitcherToggle.Get(), [self = Engine::Ref<WindowSettings>(this)] {
        if (WindowSettings* live = self.Get()) live->OnMusicSwitch();
    });
}

} // namespace Qorv::MABBEX
