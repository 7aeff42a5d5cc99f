#include "engine/FileSet.h"

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Value.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

namespace Engine {

namespace {

size_t& KillAfter() {
    static size_t step = 0;
    return step;
}

std::string FullText(std::string_view relative) { return "'" + (Files::Root() / std::string(relative)).string() + "'"; }

// The folder of a relative path, as the file layer names it ("" for the data folder).
std::string FolderOf(std::string_view relative) {
    return std::filesystem::path(std::string(relative)).parent_path().string();
}

bool Fail(std::string* error, std::string reason) {
    Log::Error("FileSet: " + reason);
    if (error) *error = std::move(reason);
    return false;
}

// Removes a journal and makes its removal durable: a journal that came back after a crash would
// replay its set over the staged files of a later one.
bool RemoveJournal(std::string_view journal) {
    return Files::Remove(journal) && Files::SyncFolder(FolderOf(journal));
}

// The files a journal names, or nullopt (logged) when it cannot be read or is not a journal.
std::optional<std::vector<std::string>> ReadJournal(std::string_view journal) {
    std::string error;
    std::optional<std::string> text = Files::ReadText(journal, &error);
    std::optional<Value> parsed = text ? Json::Parse(*text, &error) : std::nullopt;
    const ValueDict* content = parsed ? parsed->AsDict() : nullptr;
    const Value* list = content ? content->Find("files") : nullptr;
    if (!list || !list->AsList()) {
        Fail(nullptr, "the journal " + FullText(journal) + " cannot be read" + (error.empty() ? "" : ": " + error));
        return std::nullopt;
    }
    std::vector<std::string> files;
    for (const Value& entry : *list->AsList()) {
        const std::string* name = entry.AsText();
        if (!name) {
            Fail(nullptr, "the journal " + FullText(journal) + " names a file by a " + ToString(entry.Kind()));
            return std::nullopt;
        }
        files.push_back(*name);
    }
    return files;
}

} // namespace

FileSet::FileSet(std::string journalPath) : journal(std::move(journalPath)) {
    if (Files::Exists(journal)) Recover(journal, {});
}

FileSet::~FileSet() {
    if (!finished) Discard();
}

void FileSet::SetKillAfterStepForTests(size_t step) { KillAfter() = step; }

bool FileSet::Killed() {
    ++steps;
    if (KillAfter() == 0 || steps != KillAfter()) return false;
    KillAfter() = 0;
    finished = true;
    Log::Warning("FileSet: stopped after step " + std::to_string(steps) + " (test hook)");
    return true;
}

bool FileSet::Stage(std::string_view relative, std::string_view text, std::string* error) {
    if (finished) return Fail(error, "cannot stage " + FullText(relative) + ": the set is over");
    if (!Files::WriteTextAtomic(StagedName(relative), text, error)) return false;
    if (std::find(files.begin(), files.end(), relative) == files.end()) files.emplace_back(relative);
    return !Killed();
}

bool FileSet::Commit(std::string* error) {
    if (finished) return Fail(error, "cannot commit: the set is over");
    if (files.empty()) {
        finished = true;
        return true;
    }
    ValueList names;
    for (const std::string& file : files) names.emplace_back(file);
    std::optional<std::string> text = Json::Write(Value(ValueDict{{"files", Value(std::move(names))}}), true, error);
    if (!text || !Files::WriteTextAtomic(journal, *text, error)) {
        Discard();
        return Fail(error, "the journal " + FullText(journal) + " cannot be written; every file is kept as it was");
    }
    if (Killed()) return false;
    // Decided: every rename is tried, and one that fails is left to the next Recover.
    bool renamed = true;
    for (const std::string& file : files) {
        if (!Files::Rename(StagedName(file), file, error)) {
            renamed = false;
            continue;
        }
        if (Killed()) return false;
    }
    finished = true;
    if (!renamed)
        return Fail(error, "a file of the set cannot be put in place; the journal " + FullText(journal) +
                               " is kept to finish the set");
    if (!RemoveJournal(journal)) return Fail(error, "the set is in place but its journal cannot be removed");
    if (Killed()) return false;
    return true;
}

void FileSet::Discard() {
    finished = true;
    for (const std::string& file : files) Files::Remove(StagedName(file));
    files.clear();
}

bool FileSet::Recover(std::string_view journal, const std::vector<std::string>& candidates) {
    if (!Files::Exists(journal)) {
        // Staged files without a journal belong to a set that was never decided.
        for (const std::string& candidate : candidates) {
            const std::string staged = StagedName(candidate);
            Files::Remove(staged + ".tmp");
            if (!Files::Exists(staged)) continue;
            Log::Warning("FileSet: " + FullText(staged) + " of an unfinished set is removed; " + FullText(candidate) +
                         " stays as it was");
            Files::Remove(staged);
        }
        return true;
    }
    std::optional<std::vector<std::string>> files = ReadJournal(journal);
    if (!files) {
        // An atomic write leaves no half journal: this one was damaged after the fact. Nothing
        // tells which set it named, so the set is undone and the journal kept for inspection.
        Files::MoveAside(journal);
        return Recover(journal, candidates);
    }
    bool complete = true;
    for (const std::string& file : *files) {
        const std::string staged = StagedName(file);
        if (!Files::Exists(staged)) continue; // put in place before the interruption
        if (!Files::Rename(staged, file)) complete = false;
    }
    if (!complete) return Fail(nullptr, "an interrupted set cannot be finished; " + FullText(journal) + " is kept");
    Log::Info("FileSet: an interrupted set of " + std::to_string(files->size()) + " files was finished");
    return RemoveJournal(journal);
}

} // namespace Engine
