/*
 * Reads option assets, gives each its range and choices, and moves its number to and from the
 * stored settings. LoadAll only reads the fields; FillValues must run before Load, because it
 * zeroes the number and sets the range that Load checks a stored value against. For an option with
 * choices the number is an index into values, which GetValue turns into a text or a resolution.
 */
#include "ui/options/OptionEntity.h"

#include "content/AssetFiles.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/registry/StaticType.h"
#include "core/text/SystemLanguage.h"
#include "data/profile/SaveFloat.h"
#include "data/profile/SaveKey.h"
#include "data/profile/SaveParameterExtensions.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "ui/options/DisplayModes.h"
#include "ui/options/DisplayResolution.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

namespace Qorv::UI {

// Whatever is not a text is taken for a resolution; std::get would throw on a third alternative,
// so a new kind of choice needs its own branch here and in GetValue.
std::string ChoiceText(const OptionChoice& choice) {
    if (const auto* text = std::get_if<std::string>(&choice)) return *text;
    return std::get<DisplayResolution>(choice).ToString();
}

OptionEntity::OptionEntity() = default;
OptionEntity::~OptionEntity() = default;

std::vector<std::unique_ptr<OptionEntity>> OptionEntity::LoadAll(std::string_view folder,
                                                                 const Engine::Object* context) {
    std::vector<std::unique_ptr<OptionEntity>> out;
    const std::optional<std::vector<std::string>> files = AssetFiles::JsonFilesInFolder(std::string(folder));
    if (!files) {
        std::string base(folder);
        while (!base.empty() && base.back() == '/') base.pop_back();
        Engine::Log::Warning("[Options] there is no option folder '" + base + "' under the assets", context);
        return out;
    }
    for (const std::string& assetPath : *files) {
        const std::filesystem::path file(assetPath);
        std::optional<Engine::ValueDict> document = Engine::Assets::LoadJson(assetPath);
        if (!document) continue; // reported by the loader
        auto option = std::make_unique<OptionEntity>();
        option->SetName(file.stem().string());
        Engine::ReadFields(*option, *document, Engine::FieldSource{assetPath, {}, "OptionEntity"});
        out.push_back(std::move(option));
    }
    return out;
}

// Without newValue the option starts from Clamper::Zero, so it needs FillValues or SetValue to get
// a usable range.
void OptionEntity::NewOption(int32_t newId, OptionType newType, OptionsGroupType group,
                             std::vector<OptionChoice> choices, std::optional<Clamper> newValue) {
    id = newId;
    type = newType;
    groupType = group;
    values = std::move(choices);
    value = newValue ? *newValue : Clamper::Zero();
    isChanged = true;
}

void OptionEntity::SetRange(float min, float max) {
    value.min = min;
    value.max = max;
}

void OptionEntity::FillValues() {
    // Drops the current number, so calling this after Load loses the loaded one until Load runs
    // again.
    value.current = 0.0f;
    // An option with named choices holds an index, so its range ends at the last choice.
    const auto choiceRange = [this] { SetRange(0.0f, std::max(static_cast<float>(values.size()) - 1.0f, 0.0f)); };
    // Stays true for the types whose case below sets the range; the others clear it and keep the
    // range of the asset.
    bool ownRange = true;
    switch (type) {
    case OptionType::Language: {
        values.clear();
        auto* localization = ExtensionsBase::Exists(StaticType::Localization)
                                 ? ExtensionsBase::Instance<ILocalization>(StaticType::Localization)
                                 : nullptr;
        if (localization) {
            for (SystemLanguage language : localization->GetAvailableLanguages()) values.emplace_back(ToString(language));
        } else {
            Engine::Log::Error(LogName() + ": the language option needs the localization service, which is not "
                                           "registered; it offers no language");
        }
        // Three languages give the range 0 to 2. An empty list would give an upper end of -1,
        // which is raised to 0.
        choiceRange();
        break;
    }
    case OptionType::Resolution: {
        values.clear();
        // Equal resolutions are dropped, keeping the first of each and the display's order, so
        // that each index names a different size.
        std::vector<DisplayResolution> distinct;
        for (const DisplayResolution& resolution : DisplayModes::Current().Resolutions())
            if (std::find(distinct.begin(), distinct.end(), resolution) == distinct.end()) distinct.push_back(resolution);
        for (const DisplayResolution& resolution : distinct) values.emplace_back(resolution);
        choiceRange();
        break;
    }
    case OptionType::Quality:
        values.clear();
        for (const std::string& level : DisplayModes::Current().QualityLevels()) values.emplace_back(level);
        choiceRange();
        break;
    case OptionType::Subtitles:
    case OptionType::FullScreen:
        SetRange(0.0f, 1.0f);
        break;
    // Mixer volumes: the sound service writes 10 ln(v) dB, 0 dB at 1.
    case OptionType::SpeechSound:
    case OptionType::MusicSound:
    case OptionType::CommonSound:
    case OptionType::BattleSound:
        SetRange(0.0f, 1.0f);
        break;
    case OptionType::Gamma:
    case OptionType::Contrast:
    case OptionType::Brightness:
        SetRange(0.0f, 100.0f);
        break;
    case OptionType::About:
        values = {std::string(AboutText)};
        ownRange = false;
        break;
    default: // None, InterfaceSound, MouseSensitivity
        // A value range of 0 to 0 with a default range of 0 to 1 ends as 0 to 1, while a value
        // range of 0 to 5 is kept.
        ownRange = false;
        break;
    }
    // A designer value without a range would hold every stored number to its minimum.
    if (!ownRange && !(value.max > value.min)) SetRange(defaultValue.min, defaultValue.max);
}

// The head carries the id and the nested part the number. The key follows from the id, so two
// assets with the same id would share one stored value.
std::shared_ptr<SaveParameter> OptionEntity::BuildSaveParameter() const {
    auto head = std::make_shared<SaveFloat>(SaveKey::ItemOption, static_cast<float>(id));
    head->SetDepth(std::make_shared<SaveFloat>(SaveKey::OptionValue, value.current));
    return head;
}

void OptionEntity::Load() {
    loadedFromStore = false;
    // Options::OnStarted writes the number of loaded options under this key after loading them, so
    // 0 means that no start with options has happened yet.
    if (ExtensionMethods::Get(SaveKey::IsFirstLoading, int32_t{0}) == 0) {
        // First start: the designer default, within the range of the option's type.
        value.current = defaultValue.current;
        return;
    }
    saveParameter = BuildSaveParameter();
    const std::string& key = saveParameter->KeyString();
    if (!Engine::Settings::Current().HasKey(key)) {
        value.current = defaultValue.current;
        return;
    }
    const float stored = saveParameter->Load(defaultValue.current);
    // A stored index can outlive its list: 7, saved when eight resolutions were listed, is refused
    // when five remain, since the range then ends at 4. The finite test comes first because NaN
    // would pass both comparisons.
    if (!std::isfinite(stored) || stored < value.min || stored > value.max) {
        Engine::Log::Warning(LogName() + ": the stored value " + FloatText(stored) + " under '" + key +
                             "' is outside " + FloatText(value.min) + " to " + FloatText(value.max) +
                             "; the default " + FloatText(defaultValue.current) + " is used");
        value.current = defaultValue.current;
        return;
    }
    value.current = stored;
    // The one place that raises the flag; each way out above leaves it false, and OptionLanguage
    // relies on that to tell a stored choice from a default.
    loadedFromStore = true;
}

void OptionEntity::Save() {
    saveParameter = BuildSaveParameter();
    saveParameter->SetValue(value.current);
    saveParameter->Save();
}

// Not a plain read: the held number is clamped first, which ApplyVideo relies on. The index is
// then cut to a whole number, so 1.9 picks the second choice. Without choices, or with an index
// past the list, the number itself is returned.
OptionValue OptionEntity::GetValue() {
    value.Clamp();
    if (!values.empty() && value.current >= 0.0f && value.current < static_cast<float>(values.size())) {
        const OptionChoice& choice = values[static_cast<size_t>(value.current)];
        if (const auto* text = std::get_if<std::string>(&choice)) return *text;
        return std::get<DisplayResolution>(choice);
    }
    return value.current;
}

// Replaces the range along with the number, so a caller that only wants to move the number copies
// Value(), changes current and passes the copy. The option is marked as changed even when the
// number is the same.
void OptionEntity::SetValue(const Clamper& newValue) {
    value = newValue;
    isChanged = true;
}

std::string OptionEntity::LogName() const { return "[OptionEntity] " + name; }

} // namespace Qorv::UI
