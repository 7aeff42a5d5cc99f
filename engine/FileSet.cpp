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

std::string& StuckFile() {
    static std::string file;
    return file;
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

// Renames a staged file over its file; false with the reason in error (the file layer's line is
// held: the caller says it once, with what it means for the set).
bool PutInPlace(const std::string& file, std::string& error) {
    if (!StuckFile().empty() && file == StuckFile()) {
        error = "cannot rename " + FullText(FileSet::StagedName(file)) + " to " + FullText(file) +
                ": Operation not permitted (test hook)";
        return false;
    }
    FileLinesHeld held;
    return Files::Rename(FileSet::StagedName(file), file, &error);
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
    if (Files::Exists(journal)) blocked = !Recover(journal, {});
}

FileSet::~FileSet() {
    if (!finished) Discard();
}

void FileSet::SetKillAfterStepForTests(size_t step) { KillAfter() = step; }

void FileSet::SetStuckFileForTests(std::string relative) { StuckFile() = std::move(relative); }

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
    // Its staged files are the unfinished set's update: a staged file of the same name would
    // replace it for good.
    if (blocked)
        return Fail(error, "cannot stage " + FullText(relative) + ": the set named by " + FullText(journal) +
                               " is unfinished, and nothing else is saved before it is");
    if (!Files::WriteTextAtomic(StagedName(relative), text, error)) return false;
    if (std::find(files.begin(), files.end(), relative) == files.end()) files.emplace_back(relative);
    return !Killed();
}

bool FileSet::Commit(std::string* error) {
    if (finished) return Fail(error, "cannot commit: the set is over");
    if (files.empty() && !blocked) {
        finished = true;
        return true;
    }
    if (blocked || Files::Exists(journal)) {
        Discard();
        return Fail(error, "the set is not saved: the set named by " + FullText(journal) +
                               " is unfinished, and nothing else is saved before it is; every file is kept as it was");
    }
    ValueList names;
    for (const std::string& file : files) names.emplace_back(file);
    std::optional<std::string> text = Json::Write(Value(ValueDict{{"files", Value(std::move(names))}}), true, error);
    if (!text || !Files::WriteTextAtomic(journal, *text, error)) {
        Discard();
        return Fail(error, "the journal " + FullText(journal) + " cannot be written; every file is kept as it was");
    }
    if (Killed()) return false;
    // Decided: the files go in place in order, and the first that cannot stops the set there; the
    // journal then keeps it, and the next Recover (the next set, or the next start) finishes it.
    for (const std::string& file : files) {
        std::string reason;
        if (!PutInPlace(file, reason)) {
            finished = true;
            if (error) *error = reason;
            return Fail(nullptr, "the set stops at " + FullText(file) + ": " + reason + "; the journal " +
                                     FullText(journal) + " keeps the set to be finished before anything else is saved");
        }
        if (Killed()) return false;
    }
    finished = true;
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
    for (const std::string& file : *files) {
        if (!Files::Exists(StagedName(file))) continue; // put in place before the interruption
        std::string reason;
        if (!PutInPlace(file, reason))
            return Fail(nullptr, "an interrupted set cannot be finished: " + reason + "; " + FullText(journal) +
                                     " and the set's staged files are kept to try again");
    }
    Log::Info("FileSet: an interrupted set of " + std::to_string(files->size()) + " files was finished");
    return RemoveJournal(journal);
}

} // namespace Engine
