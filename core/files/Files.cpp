#include "core/files/Files.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/files/JsonConversion.h"
#include "engine/FileSet.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"

#include <filesystem>
#include <functional>
#include <system_error>

namespace Qorv {

using ExtensionMethods::Format;

namespace {

// The first of path + suffix(1), path + suffix(2), ... that nothing in the data folder holds;
// nullopt (logged) when the path is refused or every name is taken.
std::optional<std::string> FreeName(const std::string& path, const std::function<std::string(int)>& suffix) {
    for (int n = 1; n < 10000; ++n) {
        std::string name = path + suffix(n);
        std::optional<std::filesystem::path> full = Engine::Files::FullPath(name);
        if (!full) return std::nullopt;
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(*full, ec))) return name;
    }
    Engine::Log::Error(Format("File '{0}' cannot be kept: too many earlier copies",
                              Engine::Files::Root().string() + "/" + path));
    return std::nullopt;
}

} // namespace

bool KeepUnusableFile(std::string_view relative, std::string_view problem) {
    const std::string fullPath = Engine::Files::Root().string() + "/" + std::string(relative);
    if (std::optional<std::string> aside = Engine::Files::MoveAside(relative)) {
        Engine::Log::Error(Format("File '{0}' {1}; it was moved aside to '{2}'", fullPath, problem,
                                  Engine::Files::Root().string() + "/" + *aside));
        return true;
    }
    Engine::Log::Error(
        Format("File '{0}' {1} and cannot be moved aside; it is not written in this run", fullPath, problem));
    return false;
}

// ---- one entry ----

std::string FileSettings::ComposeFullPath() const { return Engine::Files::Root().string() + "/" + path; }

bool FileSettings::Load() {
    fullPath = ComposeFullPath();
    if (!Engine::Files::Exists(path)) {
        Engine::Log::Error(Format("File '{0}' is not found!", fullPath));
        return false;
    }
    std::string error;
    std::optional<std::string> content = Engine::Files::ReadText(path, &error);
    if (!content) {
        KeepAside(Format("cannot be read ({0})", error));
        return false;
    }
    std::optional<Engine::ValueDict> parsed = JsonHelper::ParseObject(*content, &error);
    if (!parsed) {
        KeepAside(Format("is not a JSON object ({0})", error));
        return false;
    }
    text = std::move(*content);
    dictionary = std::move(*parsed);
    written.reset();
    loaded = true;
    return true;
}

void FileSettings::KeepAside(const std::string& problem) {
    if (!KeepUnusableFile(path, problem)) keptInPlace = true;
}

bool FileSettings::Save() { return Write(nullptr); }

bool FileSettings::Save(Engine::ValueDict content, Engine::FileSet* set, const Engine::Json::StreamedList* list) {
    written.reset();
    if (!list) {
        dictionary = std::move(content);
        return Write(set);
    }
    fullPath = ComposeFullPath();
    std::optional<std::string> json;
    if (!keptInPlace) {
        std::string error;
        json = Engine::Json::Write(content, *list, true, &error);
        if (!json) Engine::Log::Error(Format("File '{0}' was not saved: {1}", fullPath, error));
    }
    if (!json) {
        // Not written: the entry holds the content all the same, as a save of values does.
        dictionary = list->Fill(std::move(content));
        return keptInPlace ? Write(set) : false;
    }
    // Written: the entry holds the text, read back as values only when they are asked for.
    dictionary.reset();
    written = std::move(*json);
    return Put(*written, set);
}

const Engine::ValueDict* FileSettings::Dictionary() const {
    if (!dictionary && written) {
        dictionary = JsonHelper::ParseObject(*written, nullptr);
        written.reset();
    }
    return dictionary ? &*dictionary : nullptr;
}

bool FileSettings::Write(Engine::FileSet* set) {
    fullPath = ComposeFullPath();
    if (keptInPlace) {
        Engine::Log::Error(Format("File '{0}' was not saved: it could not be read and is kept as it is", fullPath));
        return false;
    }
    if (!dictionary && written) return Put(*written, set);
    if (!dictionary) {
        Engine::Log::Error(Format("File '{0}' was not saved: there is no content", fullPath));
        return false;
    }
    std::string error;
    std::optional<std::string> json = Engine::Json::Write(*dictionary, true, &error);
    if (!json) {
        Engine::Log::Error(Format("File '{0}' was not saved: {1}", fullPath, error));
        return false;
    }
    return Put(*json, set);
}

bool FileSettings::Put(const std::string& json, Engine::FileSet* set) {
    // A failed write is logged by the file layer with the path and leaves the old file whole.
    return set ? set->Stage(path, json) : Engine::Files::WriteTextAtomic(path, json);
}

std::optional<std::string> FileSettings::KeepCopy() const {
    if (!loaded) return std::string();
    std::optional<std::string> copy = FreeName(path, [](int n) { return ".corrupt-" + std::to_string(n); });
    // The write is logged by the file layer when it fails.
    if (!copy || !Engine::Files::WriteTextAtomic(*copy, text)) return std::nullopt;
    return Engine::Files::Root().string() + "/" + *copy;
}

// ---- the store ----

void Files::Prepare() {
    indexed = true;
    std::vector<std::string> paths;
    for (size_t i = 0; i < settings.size(); ++i) {
        byType[settings[i].type] = i;
        byReference[settings[i].referenceType] = i;
        paths.push_back(settings[i].path);
    }
    // Before anything reads a file: a save interrupted halfway through its set is finished (or,
    // when it never got that far, undone), so the files are all of one save.
    Engine::FileSet::Recover(JournalPath, paths);
}

template <class Key>
FileSettings* Files::Find(const std::map<Key, size_t>& index, Key key, std::string_view missingFormat) {
    if (!indexed) Prepare();
    auto it = index.find(key);
    if (it == index.end() || it->second >= settings.size()) {
        Engine::Log::Error(Format(missingFormat, key), this);
        return nullptr;
    }
    return &settings[it->second];
}

FileSettings* Files::Find(ReferenceType type) { return Find(byReference, type, "File ref type '{0}' does not exist!"); }

FileSettings* Files::Find(FileType type) { return Find(byType, type, "File '{0}' does not exist!"); }

template <class Key>
bool Files::Put(FileSettings* entry, Key key, Engine::ValueDict data, const Engine::Json::StreamedList* list) {
    if (!entry) return false;
    if (debug) {
        Engine::Log::Info(Format("Save {0} tp {1}", ExtensionMethods::FormatString(ToString(key), "color:cyan"),
                                 ExtensionMethods::FormatString(entry->ComposeFullPath(), "color:yellow")),
                          this);
    }
    if (!batch) {
        // A file saved on its own between a stuck set and its finish would be replaced by the set's
        // older update when the set is finished.
        if (Engine::Files::Exists(JournalPath) && !Engine::FileSet::Recover(JournalPath, {})) {
            Engine::Log::Error(Format("File '{0}' was not saved: an unfinished set of files is finished first",
                                      entry->ComposeFullPath()),
                               this);
            return false;
        }
        return entry->Save(std::move(data), nullptr, list);
    }
    // A set stops at its first failed file: the rest would only add lines about the same failure.
    if (batchFailed) return false;
    if (entry->Save(std::move(data), batch.get(), list)) return true;
    // A set without one of its files would not be the save it stands for.
    batchFailed = true;
    return false;
}

void Files::BeginBatch() {
    if (!indexed) Prepare();
    // A set left open (its caller never ended it) is dropped: its files were never decided.
    batch = std::make_unique<Engine::FileSet>(JournalPath);
    batchFailed = false;
}

bool Files::CommitBatch() {
    if (!batch) return true;
    std::unique_ptr<Engine::FileSet> set = std::move(batch);
    if (batchFailed) {
        set->Discard();
        Engine::Log::Error("Files: a set of files was not saved, as one of them could not be written; every file is "
                           "kept as it was",
                           this);
        return false;
    }
    return set->Commit();
}

void Files::CancelBatch() {
    if (batch) batch->Discard();
    batch.reset();
}

bool Files::PutIntoFile(ReferenceType type, Engine::ValueDict data) { return Put(Find(type), type, std::move(data)); }

bool Files::PutIntoFile(FileType type, Engine::ValueDict data) { return Put(Find(type), type, std::move(data)); }

bool Files::PutIntoFile(ReferenceType type, Engine::ValueDict data, const Engine::Json::StreamedList& list) {
    return Put(Find(type), type, std::move(data), &list);
}

bool Files::Present(const FileSettings* entry) { return entry && Engine::Files::Exists(entry->path); }

std::optional<Engine::ValueDict> Files::Read(FileSettings* entry) {
    if (!entry) return std::nullopt;
    entry->Load();
    if (const Engine::ValueDict* content = entry->Dictionary()) return *content;
    return std::nullopt;
}

bool Files::Exists(ReferenceType type) { return Present(Find(type)); }

bool Files::Exists(FileType type) { return Present(Find(type)); }

std::optional<Engine::ValueDict> Files::GetFromFile(ReferenceType type) { return Read(Find(type)); }

std::optional<Engine::ValueDict> Files::GetFromFile(FileType type) { return Read(Find(type)); }

std::optional<Engine::ValueDict> Files::FromJSON(std::string_view json) { return JsonHelper::FromJSON(json); }

std::string Files::ToJSON(const Engine::ValueDict& dictionary) { return JsonHelper::ToJSON(dictionary); }

FileSettings* Files::Lookup(ReferenceType type) {
    if (!indexed) Prepare();
    auto it = byReference.find(type);
    return it == byReference.end() || it->second >= settings.size() ? nullptr : &settings[it->second];
}

std::string Files::PathOf(ReferenceType type) {
    const FileSettings* entry = Lookup(type);
    return entry ? entry->ComposeFullPath() : std::string();
}

std::string Files::PathOf(FileType type) {
    if (!indexed) Prepare();
    auto it = byType.find(type);
    return it == byType.end() || it->second >= settings.size() ? std::string() : settings[it->second].ComposeFullPath();
}

std::optional<std::string> Files::KeepCopy(ReferenceType type) {
    const FileSettings* entry = Find(type);
    return entry ? entry->KeepCopy() : std::nullopt;
}

std::optional<std::string> Files::Retire(FileType type) {
    const FileSettings* entry = Find(type);
    if (!entry) return std::nullopt;
    std::optional<std::string> target = FreeName(
        entry->path, [](int n) { return ".migrated" + (n == 1 ? std::string() : "-" + std::to_string(n)); });
    // A failed rename is logged by the file layer.
    if (!target || !Engine::Files::Rename(entry->path, *target)) return std::nullopt;
    return Engine::Files::Root().string() + "/" + *target;
}

bool Files::Writable(ReferenceType type) {
    const FileSettings* entry = Lookup(type);
    return !entry || entry->Writable();
}

void Files::Clear() {
    for (const FileSettings& entry : settings)
        if (Engine::Files::Exists(entry.path)) Engine::Files::Remove(entry.path);
}

} // namespace Qorv
