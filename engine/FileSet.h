#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Several files of the data folder replaced as one set: whatever point a crash, a kill or a power
/// loss interrupts a commit at, the next start (which runs Recover) finds either every file of the
/// set as it was or every one as it was to become, never some of each. Each file keeps its name
/// and its content; the set adds a journal file and, while it runs, "<name>.staged" files beside
/// the ones it replaces. Paths are relative to the data folder (Engine::Files). Main thread only.
///
/// The durable steps of a set of n files, each one on the disk before the next begins:
/// - 1 to n, Stage: the new text of a file, written whole to "<name>.staged" (atomically, flushed);
/// - n + 1, Commit: the journal, naming the n files, written atomically: from here on the set is
///   decided;
/// - n + 2 to 2n + 1: each "<name>.staged" renamed over its file (its folder flushed);
/// - 2n + 2: the journal removed (its folder flushed).
/// Recover finishes a set whose journal it finds (a staged file already renamed is skipped) and
/// removes the journal; without a journal it removes the staged files left behind, so the set
/// never happened.
///
/// A set whose journal is written is finished before anything else is saved: while a file of it
/// cannot be put in place (a file made immutable, a folder in its place), its journal and its staged
/// files stay, every later set is refused whole, and each later Recover tries the stuck files again.
/// A set stops at its first failed file, with one error line naming it and the reason.
class FileSet {
public:
    /// A set whose journal is that file. A journal left by an unfinished set is recovered first,
    /// so that two sets never mix; when it cannot be, this set refuses to stage or commit anything.
    explicit FileSet(std::string journal);
    /// Removes the staged files of a set neither committed nor stopped by the kill hook.
    ~FileSet();
    FileSet(const FileSet&) = delete;
    FileSet& operator=(const FileSet&) = delete;

    /// Writes the new text of a file to its staged file; the file itself is not touched. Staging
    /// a file again replaces its text. False (logged, the reason in error) when it cannot be
    /// written, or when the set before this one is unfinished; the set can then still be discarded
    /// or committed without it.
    bool Stage(std::string_view relative, std::string_view text, std::string* error = nullptr);
    /// Number of files staged.
    size_t Size() const { return files.size(); }
    /// Replaces every staged file as one set; true when all are in place. Nothing staged: true (false
    /// when the set before it is unfinished). A
    /// journal that cannot be written, or one of an unfinished set already there, leaves every
    /// file as it was (staged files removed). A rename that fails after it stops the set there and
    /// leaves the journal, so that the set is finished by the next Recover (the next set, or the
    /// next start); false either way (logged once, the reason in error).
    bool Commit(std::string* error = nullptr);
    /// Removes the staged files; the files stay as they are.
    void Discard();

    /// Brings the files of an interrupted set to one side, before anything reads them: finishes
    /// the set named by the journal, or, without a journal, removes the staged files of the
    /// candidates (every file a set may have staged). False (logged once, naming the file that cannot
    /// be put in place and why) when a journal's set could not be finished: the journal and the
    /// staged files are left for the next try.
    static bool Recover(std::string_view journal, const std::vector<std::string>& candidates);
    /// Number of durable steps of a set of n files.
    static size_t Steps(size_t files) { return 2 * files + 2; }
    /// The staged file of a file.
    static std::string StagedName(std::string_view relative) { return std::string(relative) + ".staged"; }

    /// Test hook: the next set stops dead right after its durable step number `step` (1-based; 0:
    /// never), as a killed process would: no further step, no clean-up. Applies once.
    static void SetKillAfterStepForTests(size_t step);
    /// Test hook: putting this file (relative path) in place fails, in Commit and in Recover, as it
    /// would for a file made immutable, until set back to empty.
    static void SetStuckFileForTests(std::string relative);

private:
    // Counts a durable step; true when the kill hook stops the set here.
    bool Killed();

    std::string journal;
    std::vector<std::string> files;
    size_t steps = 0;
    // Committed, discarded or stopped by the kill hook: nothing more to do.
    bool finished = false;
    // The set before this one is unfinished and could not be finished: nothing may be staged.
    bool blocked = false;
};

} // namespace Engine
