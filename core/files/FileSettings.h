#pragma once

#include "core/files/FileType.h"
#include "core/files/ReferenceType.h"
#include "engine/Fields.h"
#include "engine/Json.h"
#include "engine/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class FileSet;
}

namespace Qorv {

/// A file of the data folder that cannot be used (unreadable, or not the JSON it should be): the
/// caller falls back to defaults, and its next save must not replace what may still be the player's
/// only copy, so the file is moved aside ("<name>.corrupt-<n>"). Logs the problem ("File '{0}'
/// <problem>; ..."). False when it cannot be moved: the caller then never writes that file in this
/// run.
bool KeepUnusableFile(std::string_view relative, std::string_view problem);

/// One file of the file store: where it lives in the data folder and what it is found by, plus
/// what was last read from or written to it in this run.
class FileSettings {
public:
    /// Path relative to the data folder, with the file's name and extension.
    std::string path;
    /// Kind for lookups by FileType (None for player-data files).
    FileType type = FileType::None;
    /// Collection whose file this is, for lookups by ReferenceType.
    ReferenceType referenceType = ReferenceType::None;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, path);
        QORV_FIELD(v, type);
        QORV_FIELD(v, referenceType);
    }

    const std::string& Path() const { return path; }
    FileType Type() const { return type; }
    ReferenceType Reference() const { return referenceType; }
    /// The text last read (empty before the first read).
    const std::string& Text() const { return text; }
    /// The full path last used (empty before the first read or write).
    const std::string& FullPath() const { return fullPath; }
    /// The content last read or written; nullptr while nothing was.
    const Engine::ValueDict* Dictionary() const;

    /// The full path of the entry: the data folder, "/", then path.
    std::string ComposeFullPath() const;

    /// Reads the file from the data folder. A missing file logs "File '{0}' is not found!" with the
    /// full path and keeps the previous content. A file that cannot be read (an I/O error, a size
    /// beyond the limit) or is not a JSON object (malformed text, a NUL byte) is logged with its
    /// path and moved aside, so that no later save replaces it, and the previous content is kept
    /// too; one that cannot be moved aside is left in place and never written in this run. True
    /// when fresh content was read.
    bool Load();
    /// Writes the content as indented JSON, replacing the whole file atomically (missing folders
    /// are created). False, logged, when there is no content, it cannot be written as JSON, the
    /// write fails, or the file is kept in place (see Load); the file on disk is then untouched.
    bool Save();
    /// Takes the content, then Save(); with a set, the file is staged in it instead of replaced.
    /// With a list, its member is written from the list's items (see Engine::Json::StreamedList).
    bool Save(Engine::ValueDict content, Engine::FileSet* set = nullptr, const Engine::Json::StreamedList* list = nullptr);
    /// False once a file that could not be used was left in place (see Load).
    bool Writable() const { return !keptInPlace; }
    /// Writes the text last read to the first free "<path>.corrupt-<n>" and gives its full path;
    /// an empty text when nothing was read in this run; nullopt (logged) when it cannot be written.
    std::optional<std::string> KeepCopy() const;

private:
    void KeepAside(const std::string& problem);
    bool Write(Engine::FileSet* set);
    bool Put(const std::string& json, Engine::FileSet* set);

    bool keptInPlace = false;
    // Text holds what was read from the file in this run.
    bool loaded = false;
    std::string text;
    std::string fullPath;
    // The content last read or given as values; read back from the text last written when that
    // was written straight from a streamed list.
    mutable std::optional<Engine::ValueDict> dictionary;
    mutable std::optional<std::string> written;
};

} // namespace Qorv
