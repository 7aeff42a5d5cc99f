/*
 * Turns a settings asset into lookups for editing windows and moves JSON files between the data
 * folder and memory. Sizes and FieldSettingsByName rebuild their maps at each call, while
 * Dictionaries loads once and keeps the values until Refresh drops them. Save writes back what
 * Dictionaries holds, so it has work only after a load.
 */
#include "devtools/designer/EditorWindowSettings.h"
#include "devtools/designer/FieldSettings.h"

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace Qorv::EDITOR {

const std::map<std::string, int>& EditorWindowSettings::Sizes() {
    sizes.clear();
    for (const auto& entry : settings) sizes[entry.Field()] = entry.Size();
    return sizes;
}

const std::map<std::string, Qorv::EDITOR::FieldSettings>& EditorWindowSettings::FieldSettingsByName() {
    fieldSettings.clear();
    for (const auto& entry : settings) fieldSettings[entry.Field()] = entry;
    return fieldSettings;
}

// The map is created before the loop, so a file that fails is not tried again until Refresh.
const std::map<FileType, Engine::Value>& EditorWindowSettings::Dictionaries() {
    if (dictionaries) return *dictionaries;
    dictionaries.emplace();
    for (const FileSettings& file : files) {
        std::string error;
        const std::optional<std::string> text = Engine::Files::ReadText(file.path, &error);
        if (!text) {
            Engine::Log::Error("EditorWindowSettings '" + title + "': '" + file.path + "' cannot be read: " + error);
            continue;
        }
        std::optional<Engine::Value> value = Engine::Json::Parse(*text, &error);
        if (!value) {
            Engine::Log::Error("EditorWindowSettings '" + title + "': '" + file.path + "' is not JSON: " + error);
            continue;
        }
        (*dictionaries)[file.type] = std::move(*value);
    }
    return *dictionaries;
}

bool EditorWindowSettings::Save() {
    // Nothing loaded means nothing to write, which counts as success.
    if (!dictionaries) return true;
    bool saved = true;
    for (const FileSettings& file : files) {
        const auto found = dictionaries->find(file.type);
        // A type absent from the map was not loaded; skipping it leaves the file on disk
        // untouched.
        if (found == dictionaries->end()) continue;
        std::string error;
        const std::optional<std::string> text = Engine::Json::Write(found->second, true, &error);
        if (!text || !Engine::Files::WriteTextAtomic(file.path, *text, &error)) {
            Engine::Log::Error("EditorWindowSettings '" + title + "': '" + file.path + "' was not saved: " + error);
            // The loop goes on, so one failure does not keep the later files from being written.
            saved = false;
        }
    }
    return saved;
}

} // namespace Qorv::EDITOR
