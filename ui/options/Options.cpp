/*
 * Owns the option entities and runs their life: load at the start, change by message, then store
 * or take back. An edit is held to its range, announced as OptionSet and, for sound and video,
 * applied at once. Reserve remembers the numbers when the settings open, and Revert restores them
 * on a cancel. Apply announces the groups and then SettingsSave; storing happens when that message
 * returns through Reaction, so the object has to stay subscribed to the UI service.
 */
#include "ui/options/Options.h"

#include "core/registry/ExtensionsBase.h"
#include "core/types/Page.h"
#include "data/profile/SaveKey.h"
#include "data/profile/SaveParameterExtensions.h"
#include "engine/Log.h"
#include "ui/options/DisplayModes.h"
#include "ui/options/DisplayResolution.h"
#include "ui/options/IDisplayModes.h"
#include "ui/options/IItemOption.h"

#include <cmath>

namespace Qorv::UI {

namespace {

using M = Qorv::Message;

// The groups apply-all announces, in this order.
constexpr OptionsGroupType AppliedGroups[] = {OptionsGroupType::About, OptionsGroupType::Game,
                                              OptionsGroupType::Sound, OptionsGroupType::Video};

} // namespace

std::string Options::Description() const { return "[Options] " + Name(); }

void Options::OnStarted() {
    // Both containers refer to entities owned by options, so they are emptied before the
    // assignment below destroys the old ones.
    listOptions.clear();
    optionDictionary.clear();
    options = OptionEntity::LoadAll(optionEntitiesPath, this);
    for (const std::unique_ptr<OptionEntity>& option : options) {
        option->FillValues();
        option->Load();
        listOptions.emplace_back(option.get());
        if (option->GroupType() == OptionsGroupType::Sound) {
            // Only the subscribers that joined before (the sound service) hear these: the mixer
            // takes the stored volume whichever service started first.
            Event(M::OptionApply, {option->Type(), option->Value().current});
            Event(M::OptionChanged, {option->Type(), option->Value().current});
        }
    }
    for (const std::unique_ptr<OptionEntity>& option : options) {
        // An option without a type, like a second one of the same type, stays in listOptions and
        // is still saved, but Find and the group maps do not see it.
        if (option->Type() == OptionType::None) continue;
        if (optionDictionary.count(option->Type())) {
            Engine::Log::Warning(Description() + ": the option '" + option->Name() + "' is a second option of type " +
                                     ToString(option->Type()) + "; the first one is used",
                                 this);
            continue;
        }
        optionDictionary[option->Type()] = Engine::Ref<IOptionEntity>(option.get());
    }
    // Must follow the Load calls above, which take the designer defaults while this key reads 0.
    // If no option was loaded, 0 is written and the next start counts as a first one again.
    ExtensionMethods::Set(SaveKey::IsFirstLoading, static_cast<int32_t>(options.size()));
    // Reaches only the subscribers that joined earlier; the same message is sent again at the end,
    // when the UI service has been added.
    Event(M::OptionSet, {OptionsGroupType::Empty, optionDictionary});
    // The two lines link both directions: the UI service hears what is sent here, and Reaction
    // hears what the UI service passes on.
    if (ExtensionsBase::Exists(Qorv::StaticType::UI)) AddSubscriber(ExtensionsBase::Instance(Qorv::StaticType::UI));
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    // Gives Revert numbers to return to even if a cancel arrives before the settings were ever
    // opened.
    Reserve();
    Event(M::OptionSet, {OptionsGroupType::Empty, optionDictionary});
}

void Options::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    switch (message) {
    case M::ToSettings:
        // Replaces the snapshot at each opening, so a cancel returns to the numbers held now and
        // not to those of the start.
        Reserve();
        Event(M::OptionSet, {OptionsGroupType::Empty, optionDictionary});
        break;
    case M::OptionSave: {
        IItemOption* item = Get<IItemOption*>(parameters, 0);
        if (!item) break;
        const OptionType type = item->OptionItemType();
        SetOptionValue(type, item->GetOptionValue());
        if (IOptionEntity* option = Find(type)) ApplySingle(*option);
        break;
    }
    case M::InitOptions:
        listOptions.clear();
        for (const std::unique_ptr<OptionEntity>& option : options) listOptions.emplace_back(option.get());
        Event(M::SettingsInit, {listOptions});
        break;
    case M::OptionCancel:
        // The order matters: Apply ends with SettingsSave, so applying before the revert would
        // store the cancelled edits.
        Revert();
        Apply();
        break;
    case M::OptionApply:
        // Also answers this object's own messages: Apply and ApplySingle send the Video group, and
        // the screen changes when the message comes back through the UI service.
        if (Get<OptionsGroupType>(parameters, 0) == OptionsGroupType::Video) ApplyVideo(Get<OptionMap>(parameters, 0));
        break;
    case M::SettingsSave:
        SaveAll();
        break;
    case M::OptionChanged:
        SetOptionValue(Get<OptionType>(parameters, 0), Get<float>(parameters, 0));
        break;
    case M::StartLogIn:
    case M::OptionOk:
        Apply();
        break;
    case M::CancelPage:
        // Closing another page must not take back option values.
        if (Get<Page>(parameters, 0) != Page::Settings) break;
        Revert();
        Apply();
        break;
    default:
        break;
    }
}

// Sends one message for each option with its type and number, the form used for sounds at the
// start, whereas Apply sends a group with a map.
void Options::RequestOptions(OptionsGroupType group) {
    for (const Engine::Ref<IOptionEntity>& ref : listOptions) {
        IOptionEntity* option = ref.Get();
        if (option && option->GroupType() == group) Event(M::OptionApply, {option->Type(), option->Value().current});
    }
}

// Returns the raw number, which is an index for an option with choices. A missing option also
// reads as 0, so use Find where the two must be told apart.
float Options::GetValue(OptionType type) const {
    const IOptionEntity* option = Find(type);
    return option ? option->Value().current : 0.0f;
}

IOptionEntity* Options::Find(OptionType type) const {
    const auto found = optionDictionary.find(type);
    return found == optionDictionary.end() ? nullptr : found->second.Get();
}

OptionMap Options::MapOf(IOptionEntity& option) { return OptionMap{{option.Type(), Engine::Ref<IOptionEntity>(&option)}}; }

void Options::SetOptionValue(OptionType type, float newValue) {
    IOptionEntity* option = Find(type);
    if (!option) return;
    if (!std::isfinite(newValue)) {
        Engine::Log::Warning(Description() + ": " + ToString(type) + " refuses a value that is not a number", this);
        return;
    }
    // The copy keeps the range while the number moves: a volume of 1.4 becomes 1, and index 6
    // among four quality levels becomes 3.
    Clamper value = option->Value();
    // Held to the option's range, so what is stored reads back at the next start.
    value.Set(newValue);
    option->SetValue(value);
    // Sent after the value is in place, because OptionLanguage answers by reading the option and
    // not the message.
    Event(M::OptionSet, {option->GroupType(), MapOf(*option)});
    ApplySingle(*option);
}

// Lets sound and video edits take effect while the page is still open; options of other groups get
// no OptionApply until Apply runs. The sound message also carries the type and number, with 0
// standing in when the value is a choice and not a number.
void Options::ApplySingle(IOptionEntity& option) {
    if (option.GroupType() == OptionsGroupType::Sound) {
        const OptionValue value = option.GetValue();
        const float* number = std::get_if<float>(&value);
        Event(M::OptionApply, {OptionsGroupType::Sound, MapOf(option), option.Type(), number ? *number : 0.0f});
    } else if (option.GroupType() == OptionsGroupType::Video) {
        Event(M::OptionApply, {OptionsGroupType::Video, MapOf(option)});
    }
}

// onlyChanged narrows the maps, not the messages: a group without changed options is still
// announced, with an empty map. It does not limit storing either, since SettingsSave makes SaveAll
// write each option in the list. That message goes last, after the groups have been applied.
void Options::Apply(bool onlyChanged) {
    for (const OptionsGroupType group : AppliedGroups) Event(M::OptionApply, {group, GroupMap(group, onlyChanged)});
    Event(M::SettingsSave, {});
}

void Options::Apply(OptionsGroupType group) { Event(M::OptionApply, {group, GroupMap(group, false)}); }

void Options::Refresh(OptionsGroupType group) { Event(M::OptionSet, {group, GroupMap(group, false)}); }

OptionMap Options::GroupMap(OptionsGroupType group, bool onlyChanged) const {
    OptionMap map;
    for (const auto& [type, ref] : optionDictionary) {
        const IOptionEntity* option = ref.Get();
        if (option && option->GroupType() == group && (!onlyChanged || option->IsChanged())) map[type] = ref;
    }
    return map;
}

void Options::Reserve() {
    // Discards the previous snapshot, so a single one is held and a cancel cannot reach further
    // back.
    reserveOptions.emplace();
    for (const Engine::Ref<IOptionEntity>& ref : listOptions)
        if (const IOptionEntity* option = ref.Get()) (*reserveOptions)[option->Type()] = option->Value().current;
}

void Options::Revert() {
    if (!reserveOptions) return;
    // Collected here and sent after the loop, so whoever answers OptionChanged finds all options
    // already restored.
    std::vector<IOptionEntity*> soundsChanged;
    for (const Engine::Ref<IOptionEntity>& ref : listOptions) {
        IOptionEntity* option = ref.Get();
        if (!option) continue;
        const auto reserved = reserveOptions->find(option->Type());
        if (reserved == reserveOptions->end()) continue;
        // A volume reserved at 0.8 and edited to 0.3 goes back to 0.8; options that still hold
        // their reserved number are left untouched and cause no message.
        if (option->Value().current == reserved->second) continue;
        Clamper value = option->Value();
        value.current = reserved->second;
        // The changed marks stay as they are.
        const bool changed = option->IsChanged();
        option->SetValue(value);
        option->SetIsChanged(changed);
        if (option->GroupType() == OptionsGroupType::Sound) soundsChanged.push_back(option);
    }
    // The mixer follows OptionChanged only: without these a cancelled volume would stay audible.
    for (IOptionEntity* option : soundsChanged) Event(M::OptionChanged, {option->Type(), option->Value().current});
}

void Options::SaveAll() {
    for (const Engine::Ref<IOptionEntity>& ref : listOptions)
        if (IOptionEntity* option = ref.Get()) option->Save();
}

void Options::ApplyVideo(const OptionMap& map) {
    const auto quality = map.find(OptionType::Quality);
    IOptionEntity* qualityOption = quality == map.end() ? nullptr : quality->second.Get();
    // A map without the quality option changes nothing. ApplySingle sends one option at a time, so
    // an edit of the resolution alone stops here and waits for a map holding quality, resolution
    // and full screen together.
    if (!qualityOption) return;
    IDisplayModes& display = DisplayModes::Current();
    qualityOption->GetValue(); // holds the level to the listed ones
    // Takes the number and not the result of GetValue, which is the level's name when the level is
    // listed.
    display.SetQualityLevel(static_cast<int>(qualityOption->Value().current));
    const auto resolution = map.find(OptionType::Resolution);
    const auto fullScreen = map.find(OptionType::FullScreen);
    IOptionEntity* resolutionOption = resolution == map.end() ? nullptr : resolution->second.Get();
    IOptionEntity* fullScreenOption = fullScreen == map.end() ? nullptr : fullScreen->second.Get();
    // An edit of quality alone ends here, with the level set and the screen size untouched.
    if (!resolutionOption || !fullScreenOption) return;
    const OptionValue chosen = resolutionOption->GetValue();
    const auto* size = std::get_if<DisplayResolution>(&chosen);
    if (!size) {
        Engine::Log::Warning(Description() + ": the display lists no resolution; the screen size is left as it is", this);
        return;
    }
    const OptionValue full = fullScreenOption->GetValue();
    // Full screen has no list of choices, so its value normally arrives as a number; anything else
    // counts as off.
    const float* on = std::get_if<float>(&full);
    display.SetResolution(size->width, size->height, on && *on != 0.0f);
}

} // namespace Qorv::UI
