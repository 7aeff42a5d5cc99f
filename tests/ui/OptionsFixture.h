#pragma once

// The options service's and the settings windows' tests: the controls fixture (a UI service that
// passes everything on to a watcher, fresh stored settings and save parameters) over an asset
// root of its own: the shipped UI templates and fonts, and an option folder "Entities/Options"
// the test writes. A display that records what it is switched to stands in for the screen, and
// a localization service offers the languages the test names.

#include "core/contracts/ILocalization.h"
#include "core/registry/StaticBehaviour.h"
#include "core/text/SystemLanguage.h"
#include "data/profile/Saves.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/ISettingsStore.h"
#include "engine/Settings.h"
#include "tests/ui/UIControlsFixture.h"
#include "ui/options/DisplayModes.h"
#include "ui/options/DisplayResolution.h"
#include "ui/options/IDisplayModes.h"
#include "ui/options/Options.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "tests/support/SourceDir.h"
#include "ui/localization/Localization.h"

namespace QorvUiTest {

/// The display: lists the test's resolutions and levels and records every switch.
class RecordingDisplay : public Qorv::UI::IDisplayModes {
public:
    RecordingDisplay() { Qorv::UI::DisplayModes::SetCurrent(this); }
    ~RecordingDisplay() override { Qorv::UI::DisplayModes::SetCurrent(nullptr); }
    RecordingDisplay(const RecordingDisplay&) = delete;
    RecordingDisplay& operator=(const RecordingDisplay&) = delete;

    std::vector<Qorv::UI::DisplayResolution> Resolutions() const override { return resolutions; }
    std::vector<std::string> QualityLevels() const override { return levels; }
    void SetQualityLevel(int level) override { calls.push_back("quality " + std::to_string(level)); }
    void SetResolution(int width, int height, bool fullScreen) override {
        calls.push_back("resolution " + std::to_string(width) + "x" + std::to_string(height) +
                        (fullScreen ? " full" : " windowed"));
    }

    std::vector<Qorv::UI::DisplayResolution> resolutions{{720, 1280, 60}, {1080, 1920, 60}};
    std::vector<std::string> levels{"Low", "Medium", "High"};
    std::vector<std::string> calls;
};

/// A localization service that offers the test's languages and translates nothing.
class LanguagesLocalization : public Qorv::StaticBehaviour, public Qorv::UI::ILocalization {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Localization; }
    bool TryLocalize(std::string_view, std::string&) override { return false; }
    std::vector<Qorv::SystemLanguage> GetAvailableLanguages() override { return languages; }
    void SetSystemLanguage(Qorv::SystemLanguage) override {}

    std::vector<Qorv::SystemLanguage> languages{Qorv::SystemLanguage::English, Qorv::SystemLanguage::French,
                                                Qorv::SystemLanguage::German};
};

/// An option asset: id, type and group as numbers, the default (min, current, max), and more
/// fields as JSON members.
inline std::string OptionJson(int id, Qorv::OptionType type, Qorv::OptionsGroupType group, float min, float current,
                              float max, const std::string& more = {}) {
    auto number = [](float v) { return std::to_string(v); };
    return "{\"id\": " + std::to_string(id) + ", \"type\": " + std::to_string(static_cast<int>(type)) +
           ", \"groupType\": " + std::to_string(static_cast<int>(group)) + ", \"title\": \"options.t" +
           std::to_string(id) + "\", \"defaultValue\": {\"min\": " + number(min) + ", \"current\": " +
           number(current) + ", \"max\": " + number(max) + "}" + (more.empty() ? "" : ", " + more) + "}";
}

class OptionsTest : public UIControlsTest {
protected:
    OptionsTest() {
        namespace fs = std::filesystem;
        const fs::path shipped = fs::path(Qorv::Testing::SourceDir()) / "assets";
        fs::create_directory_symlink(shipped / "UI", root.Path() / "UI");
        fs::create_directory_symlink(shipped / "fonts", root.Path() / "fonts");
        fs::create_directories(root.Path() / "Entities/Options");
        Engine::Assets::SetRoot(root.Path());
    }

    /// Writes the option asset Entities/Options/<name>.json.
    void WriteOption(const std::string& name, const std::string& json) {
        std::ofstream(root.Path() / "Entities/Options" / (name + ".json")) << json;
    }

    /// The usual set: language and subtitles (Game), music and common volumes (Sound), resolution,
    /// quality and full screen (Video), the about text (About).
    void WriteUsualOptions() {
        using Qorv::OptionType;
        using G = Qorv::OptionsGroupType;
        WriteOption("Language", OptionJson(1, OptionType::Language, G::Game, 0, 0, 0));
        WriteOption("Subtitles", OptionJson(2, OptionType::Subtitles, G::Game, 0, 1, 1));
        WriteOption("Music", OptionJson(3, OptionType::MusicSound, G::Sound, 0, 0.8f, 1));
        WriteOption("Sound", OptionJson(4, OptionType::CommonSound, G::Sound, 0, 1, 1));
        WriteOption("Resolution", OptionJson(5, OptionType::Resolution, G::Video, 0, 1, 1));
        WriteOption("Quality", OptionJson(6, OptionType::Quality, G::Video, 0, 1, 2));
        WriteOption("FullScreen", OptionJson(7, OptionType::FullScreen, G::Video, 0, 1, 1));
        WriteOption("About", OptionJson(8, OptionType::About, G::About, 0, 0, 0));
    }

    /// The options service on a new object, subscribers added by before, started.
    Qorv::UI::Options& StartOptions(const std::function<void(Qorv::UI::Options&)>& before = {}) {
        options = world.CreateObject("Options")->AddComponent<Qorv::UI::Options>();
        if (before) before(*options);
        Step();
        return *options.Get();
    }

    /// The service goes, the save parameters are forgotten as at the end of a run, and a new
    /// service starts over the same stored settings.
    Qorv::UI::Options& Restart() {
        if (options) world.DestroyImmediate(options->Owner());
        Qorv::Saves::ResetInstance();
        Heard();
        return StartOptions();
    }

    /// The option of a type of the running service.
    Qorv::UI::IOptionEntity& Option(Qorv::OptionType type) {
        Qorv::UI::IOptionEntity* option = options ? options->Find(type) : nullptr;
        EXPECT_NE(option, nullptr) << ToString(type);
        static Qorv::UI::OptionEntity none;
        return option ? *option : none;
    }

    /// Sends a message to the UI service's own Reaction, as the components do.
    static void Send(Qorv::Message message, const Qorv::MessageParameters& parameters = {}) {
        Qorv::ExtensionsBase::Reaction(Qorv::StaticType::UI, message, parameters);
    }

    /// The stored float under a key, or nullopt when nothing is stored there.
    static std::optional<float> Stored(const std::string& key) {
        const Engine::ISettingsStore& store = Engine::Settings::Current();
        if (!store.HasKey(key)) return std::nullopt;
        return store.GetFloat(key, -1.0f);
    }

    Engine::TempDataFolder root;
    RecordingDisplay display;
    Engine::Ref<Qorv::UI::Options> options;
};

} // namespace QorvUiTest
