#pragma once

#include "core/files/FileSettings.h"
#include "core/files/FileType.h"
#include "core/files/IFiles.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticBehaviour.h"
#include "engine/Fields.h"
#include "engine/FileSet.h"

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Qorv {

/// The file store service (StaticType::Files): the JSON files of the data folder named by its
/// designer list, found by collection or by file kind.
///
/// The two indexes are built from the list at first use, in list order, so a later entry replaces
/// an earlier one with the same key; they are not rebuilt when the list changes afterwards. The
/// first use also recovers a set of files whose writing was interrupted (see BeginBatch), before
/// any file is read.
class Files : public StaticBehaviour, public IFiles {
public:
    /// The designer list of files.
    std::vector<FileSettings> settings;
    /// Logs every write.
    bool debug = false;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, settings);
        QORV_FIELD(v, debug);
    }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Files; }

    bool PutIntoFile(ReferenceType type, Engine::ValueDict data) override;
    bool PutIntoFile(FileType type, Engine::ValueDict data) override;
    bool PutIntoFile(ReferenceType type, Engine::ValueDict data, const Engine::Json::StreamedList& list) override;
    bool Exists(ReferenceType type) override;
    bool Exists(FileType type) override;
    std::optional<Engine::ValueDict> GetFromFile(ReferenceType type) override;
    std::optional<Engine::ValueDict> GetFromFile(FileType type) override;
    std::optional<Engine::ValueDict> FromJSON(std::string_view json) override;
    std::string ToJSON(const Engine::ValueDict& dictionary) override;
    std::string PathOf(ReferenceType type) override;
    std::string PathOf(FileType type) override;
    bool Writable(ReferenceType type) override;
    std::optional<std::string> KeepCopy(ReferenceType type) override;
    std::optional<std::string> Retire(FileType type) override;

    void BeginBatch() override;
    bool CommitBatch() override;
    void CancelBatch() override;

    /// Deletes the file of every entry of the list.
    void Clear();

    /// The journal of the store's sets of files, in the data folder.
    static constexpr const char* JournalPath = "files.journal";

private:
    FileSettings* Find(ReferenceType type);
    // The entry of a collection, or nullptr without a line.
    FileSettings* Lookup(ReferenceType type);
    FileSettings* Find(FileType type);
    template <class Key>
    FileSettings* Find(const std::map<Key, size_t>& index, Key key, std::string_view missingFormat);
    static bool Present(const FileSettings* entry);
    static std::optional<Engine::ValueDict> Read(FileSettings* entry);
    // Builds the indexes and recovers an interrupted set of files: the store's first use.
    void Prepare();
    template <class Key>
    bool Put(FileSettings* entry, Key key, Engine::ValueDict data, const Engine::Json::StreamedList* list = nullptr);

    bool indexed = false;
    // The set being written between BeginBatch and CommitBatch, and whether a file of it failed.
    std::unique_ptr<Engine::FileSet> batch;
    bool batchFailed = false;
    // Positions in settings, so that a list edited after first use can never leave a dangling entry.
    std::map<FileType, size_t> byType;
    std::map<ReferenceType, size_t> byReference;
};

} // namespace Qorv
