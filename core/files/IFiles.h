#pragma once

#include "core/files/FileType.h"
#include "core/files/ReferenceType.h"
#include "engine/Json.h"
#include "engine/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace Qorv {

/// The JSON file store: files of the data folder found by collection or by kind, read and written
/// as whole dictionaries.
class IFiles {
public:
    virtual ~IFiles() = default;

    /// Writes the dictionary as the whole file of the collection's entry; false when there is no
    /// entry or the write failed (both logged).
    virtual bool PutIntoFile(ReferenceType type, Engine::ValueDict data) = 0;
    /// The same for the entry of a file kind.
    virtual bool PutIntoFile(FileType type, Engine::ValueDict data) = 0;
    /// Writes the same file as PutIntoFile(type, list.Fill(data)), the list's items made one at a
    /// time as the text is written rather than held as values.
    virtual bool PutIntoFile(ReferenceType type, Engine::ValueDict data, const Engine::Json::StreamedList& list) = 0;
    /// True when the entry exists and a file is present at its path.
    virtual bool Exists(ReferenceType type) = 0;
    virtual bool Exists(FileType type) = 0;
    /// The freshly read content of the entry's file; when the file is missing or unreadable, what the
    /// entry held before (nullopt when nothing was read or written through it in this run).
    virtual std::optional<Engine::ValueDict> GetFromFile(ReferenceType type) = 0;
    virtual std::optional<Engine::ValueDict> GetFromFile(FileType type) = 0;
    /// JSON text whose top level is an object, as a dictionary (nullopt, logged, otherwise).
    virtual std::optional<Engine::ValueDict> FromJSON(std::string_view json) = 0;
    /// Indented JSON text of a dictionary (empty, logged, when it holds a non-finite number).
    virtual std::string ToJSON(const Engine::ValueDict& dictionary) = 0;
    /// The full path of the collection's file, for messages; empty (and not logged) without an
    /// entry.
    virtual std::string PathOf(ReferenceType type) = 0;
    virtual std::string PathOf(FileType type) = 0;
    /// False when the collection's file could not be used and could not be moved aside either: it
    /// is left as it is and never written in this run. True without an entry (not logged).
    virtual bool Writable(ReferenceType type) = 0;
    /// Keeps a copy of what was last read from the collection's file as "<path>.corrupt-<n>" (the
    /// first free n) and gives the copy's full path; an empty text when nothing was read from it in
    /// this run (nothing to keep); nullopt (logged) when there is no entry or the copy cannot be
    /// written.
    virtual std::optional<std::string> KeepCopy(ReferenceType type) = 0;
    /// Renames the file of the kind's entry to "<path>.migrated" (".migrated-<n>" when that is
    /// taken), so that it is kept but never read again, and gives the new full path; nullopt (logged)
    /// when there is no entry or no file, or the rename fails.
    virtual std::optional<std::string> Retire(FileType type) = 0;
    /// Begins a set of files written as one: until CommitBatch, PutIntoFile stages each file
    /// (reporting whether it could) and no file is replaced. A crash or a kill while the set is
    /// committed leaves, at the next start, every file of it old or every one new.
    virtual void BeginBatch() = 0;
    /// Replaces every file staged since BeginBatch as one set; true when all are in place (and
    /// when nothing was staged). When a file of the set could not be staged, none is replaced and
    /// the result is false.
    virtual bool CommitBatch() = 0;
    /// Drops the files staged since BeginBatch; every file stays as it was.
    virtual void CancelBatch() = 0;
};

} // namespace Qorv
