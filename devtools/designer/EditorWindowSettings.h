#pragma once

#include "core/files/FileSettings.h"
#include "core/files/FileType.h"
#include "devtools/designer/FieldSettings.h"
#include "core/files/ReferenceType.h"
#include "engine/EnumNames.h"
#include "engine/Fields.h"
#include "engine/Value.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The settings of the designer's data-editing windows and the markers that tell those windows
// which picker a field takes. The windows themselves are tools of the designer's environment.
namespace Qorv::EDITOR {

/// The settings asset of one data-editing window: the files it edits, its layout figures, the
/// fields it shows and how.
class EditorWindowSettings {
public:
    const std::string& Title() const { return title; }
    const std::string& Path() const { return path; }
    const std::vector<std::string>& Keys() const { return keys; }
    const std::vector<std::string>& Fields() const { return fields; }
    void SetFields(std::vector<std::string> value) { fields = std::move(value); }
    ReferenceType Type() const { return type; }
    const std::string& ReferenceId() const { return referenceId; }
    const std::string& ResourcePath() const { return resourcePath; }
    int SymbolSize() const { return symbolSize; }
    int StartX() const { return startX; }
    int Offset() const { return offset; }
    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<FileSettings>& Files() const { return files; }

    /// The column width by field name, from `settings` (a later entry of a field wins).
    const std::map<std::string, int>& Sizes();
    /// The field settings by field name, from `settings` (a later entry of a field wins).
    const std::map<std::string, Qorv::EDITOR::FieldSettings>& FieldSettingsByName();
    /// Each file of `files` as read from the data folder, by its type; read once (a file that
    /// cannot be read or parsed is left out, with its line).
    const std::map<FileType, Engine::Value>& Dictionaries();
    /// Forgets the files read, so that the next Dictionaries() reads them again.
    void Refresh() { dictionaries.reset(); }
    /// Writes every file read back into the data folder; false when one could not be written.
    bool Save();

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, files);
        QORV_FIELD(v, type);
        QORV_FIELD(v, referenceId);
        QORV_FIELD(v, resourcePath);
        QORV_FIELD(v, height);
        QORV_FIELD(v, width);
        QORV_FIELD(v, offset);
        QORV_FIELD(v, startX);
        QORV_FIELD(v, symbolSize);
        QORV_FIELD(v, fields);
        QORV_FIELD(v, path);
        QORV_FIELD(v, title);
        QORV_FIELD(v, settings);
        QORV_FIELD(v, keys);
    }

private:
    std::vector<FileSettings> files;
    ReferenceType type = ReferenceType::None;
    std::string referenceId;
    std::string resourcePath = "SystemInstantiator/ReferencesContainer";
    int height = 32;
    int width = 256;
    int offset = 8;
    int startX = 16;
    int symbolSize = 4;
    std::vector<std::string> fields;
    std::string path = "EditorWindowSettings/units";
    std::string title = "Units";
    std::vector<Qorv::EDITOR::FieldSettings> settings;
    std::vector<std::string> keys{"items"};

    std::map<std::string, int> sizes;
    std::map<std::string, Qorv::EDITOR::FieldSettings> fieldSettings;
    std::optional<std::map<FileType, Engine::Value>> dictionaries;
};

} // namespace Qorv::EDITOR

