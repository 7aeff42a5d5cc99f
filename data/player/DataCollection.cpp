#include "data/player/DataCollection.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/files/IFiles.h"
#include "core/files/JsonConversion.h"
#include "data/DataLookups.h"
#include "data/Revisions.h"
#include "data/reference/ReferenceCollection.h"
#include "engine/Log.h"

#include <charconv>

namespace Qorv {

void DataCollection::Enter(Qorv::Data* record) {
    // A record found where none was counts as a change of what lookups give.
    Revisions::Change();
    dictionary.Set(record->ReferenceId(), record);
    dictionaryId.Set(record->Id(), record);
    record->OnChangedItem.Add([this] { Send(); });
}

void DataCollection::Add(const Engine::ValueDict& record) {
    const JsonHelper::RecordScope scope(&record);
    const std::string id = ExtensionsBase::Extract<std::string>(record, "id");
    if (Qorv::Data* const* found = dictionaryId.Find(id)) {
        // A second dictionary of the same id (a hand-edited file) re-reads the first record: what
        // the first one held is not kept.
        JsonHelper::NoteProblem("id", ExtensionMethods::Format("A second record of id '{0}' replaces the first", id));
        (*found)->Deserealize(&record);
        (*found)->SetType(ReferenceType());
        return;
    }
    std::unique_ptr<Qorv::Data> created = Create(record);
    if (!created) return;
    created->SetType(ReferenceType());
    if (created->Id().empty()) {
        JsonHelper::NoteProblem("id", "A record without an id is dropped");
        return;
    }
    Add(std::move(created));
}

void DataCollection::Add(std::unique_ptr<Qorv::Data> record) {
    if (!record) return;
    Qorv::Data* raw = record.get();
    items.push_back(std::move(record));
    Enter(raw);
}

void DataCollection::Send() {
    changed = true;
    OnChangedCollection.Invoke();
}

std::unique_ptr<Qorv::Data> DataCollection::Create(const Engine::ValueDict& record) {
    (void)record;
    return nullptr;
}

std::unique_ptr<Qorv::Data> DataCollection::Create(IReference& designerRecord) {
    (void)designerRecord;
    return nullptr;
}

std::unique_ptr<Qorv::Data> DataCollection::Create(const std::string& referenceId) {
    ReferenceCollection* designer = Reference();
    if (!designer) return nullptr;
    IReference* designerRecord = designer->GetRef<IReference>(referenceId);
    if (!designerRecord) return nullptr;
    return Create(*designerRecord);
}

void DataCollection::Load(const Engine::ValueDict* content) {
    Extract(content);
    Init();
    changed = true;
}

void DataCollection::Load() {
    std::optional<Engine::ValueDict> content;
    std::string path;
    if (ExtensionsBase::Exists(StaticType::Files))
        if (IFiles* files = ExtensionsBase::Instance<IFiles>(StaticType::Files)) {
            path = files->PathOf(ReferenceType());
            // A new player has no file yet: that is no fault, so the collection starts from its
            // defaults without the missing-file and missing-dictionary error lines.
            if (files->Exists(ReferenceType())) content = files->GetFromFile(ReferenceType());
        }
    // Lines about the records name the file they come from.
    const JsonHelper::ReadScope scope(path.empty() ? ExtensionMethods::Format("{0} file", ReferenceType()) : path);
    Load(content ? &*content : nullptr);
    readProblems = scope.Problems();
    copyKept = false;
}

void DataCollection::Load(std::string_view key, const Engine::ValueDict* content) {
    Load(ExtensionsBase::Extract<const Engine::ValueDict*>(content, key));
}

void DataCollection::Extract(const Engine::ValueDict* content) {
    // No content: no file yet (a new player) or one the file store already reported and kept aside.
    if (!content) return;
    const Engine::ValueList* records = ExtensionsBase::Extract<const Engine::ValueList*>(content, "items");
    if (!records) return;
    items.reserve(items.size() + records->size());
    dictionary.Reserve(dictionary.Size() + records->size());
    dictionaryId.Reserve(dictionaryId.Size() + records->size());
    for (size_t i = 0; i < records->size(); ++i) {
        const Engine::ValueDict* record = (*records)[i].AsDict();
        if (!record) {
            JsonHelper::NoteProblem("", ExtensionMethods::Format("'{0}' item {1} is not a dictionary: it is {2}",
                                                                 ReferenceType(), static_cast<int64_t>(i),
                                                                 Engine::ToString((*records)[i].Kind())));
            continue;
        }
        Add(*record);
    }
}

void DataCollection::Init() {
    ReferenceCollection* designer = Reference();
    if (!designer || !designer->FullInitialize()) return;
    for (const auto& designerRecord : designer->Items()) {
        if (Contains(designerRecord->Id())) continue;
        if (std::unique_ptr<Qorv::Data> created = Create(*designerRecord)) Add(Own(std::move(created)));
    }
}

std::unique_ptr<Qorv::Data> DataCollection::Own(std::unique_ptr<Qorv::Data> record) const {
    // A designer record may leave its kind out; a record of another kind would be looked up in
    // another designer collection and never written.
    record->SetType(ReferenceType());
    return record;
}

Engine::ValueDict DataCollection::Serialize() {
    written = {};
    streamed.clear();
    // Without the designer collection there is no telling which records are stale: keep them all
    // rather than empty the player's file.
    ReferenceCollection* designer = Reference();
    Engine::ValueList records;
    records.reserve(items.size());
    for (const auto& record : items) {
        if (designer && !record->Reference()) {
            // A designer record deleted from the game takes its player record along; one that is
            // still there but does not fit the record cannot be written.
            if (designer->ItemsDict().Contains(record->ReferenceId())) {
                written.unwritable.push_back(record->Id());
            } else {
                written.dropped.push_back({record->Id(), "refId",
                                           ExtensionMethods::Format("its designer record '{0}' is gone",
                                                                    record->ReferenceId())});
            }
            continue;
        }
        if (streaming)
            streamed.push_back(record.get());
        else
            records.emplace_back(record->Serialize());
    }
    Engine::ValueDict content;
    content.Set("items", Engine::Value(std::move(records)));
    return content;
}

bool DataCollection::Save() {
    if (!changed) return true;
    if (!ExtensionsBase::Exists(StaticType::Files)) return false;
    IFiles* files = ExtensionsBase::Instance<IFiles>(StaticType::Files);
    if (!files) return false;
    // The records go straight to the file's text as each is turned into values, never all held at once.
    streaming = true;
    Engine::ValueDict content = Serialize();
    streaming = false;
    std::vector<const Qorv::Data*> records = std::move(streamed);
    streamed.clear();
    if (!written.unwritable.empty()) {
        // Written without them, the file would lose them: the old file stays, the collection unsaved.
        std::string ids;
        for (const std::string& id : written.unwritable) ids += (ids.empty() ? "'" : ", '") + id + "'";
        Engine::Log::Error(ExtensionMethods::Format("File '{0}' was not saved: the records {1} cannot be written",
                                                    files->PathOf(ReferenceType()), ids));
        return false;
    }
    if (!copyKept && (!readProblems.empty() || !written.dropped.empty()) && !KeepReadCopy(*files)) return false;
    const Engine::Value* listed = content.Find("items");
    const bool straight = listed && listed->AsList() && listed->AsList()->empty();
    // An override that put something of its own under the items has it written as values.
    if (!straight && !records.empty()) content = Serialize();
    // A failed write keeps Changed, so the next save tries again.
    const Engine::Json::StreamedList list{"items", records.size(),
                                          [&records](size_t i) { return records[i]->Serialize(); }};
    if (!(straight ? files->PutIntoFile(ReferenceType(), std::move(content), list)
                   : files->PutIntoFile(ReferenceType(), std::move(content))))
        return false;
    changed = false;
    return true;
}

bool DataCollection::KeepReadCopy(IFiles& files) {
    // The file is about to be rewritten without what could not be read from it: the file as it was
    // read is kept once, before the first such save.
    std::optional<std::string> copy = files.KeepCopy(ReferenceType());
    if (!copy) return false;
    copyKept = true;
    if (copy->empty()) return true;
    std::string lost;
    auto list = [&lost](const std::vector<JsonHelper::ReadProblem>& problems) {
        for (const JsonHelper::ReadProblem& problem : problems) {
            lost += lost.empty() ? "" : "; ";
            lost += "record '" + problem.record + "'";
            if (!problem.key.empty()) lost += " key '" + problem.key + "'";
            lost += ": " + problem.what;
        }
    };
    list(readProblems);
    list(written.dropped);
    Engine::Log::Error(ExtensionMethods::Format(
        "File '{0}' is rewritten without what could not be kept ({1}); the file as read is kept as '{2}'",
        files.PathOf(ReferenceType()), lost, *copy));
    return true;
}

void DataCollection::Add(const std::string& referenceId) {
    std::unique_ptr<Qorv::Data> created = Create(referenceId);
    if (!created) return;
    Add(Own(std::move(created)));
    Send();
}

void DataCollection::Remove() {
    if (items.empty()) return;
    Qorv::Data* last = items.back().get();
    // The maps point at the record, which goes with the list: leave no entry behind.
    if (Qorv::Data* const* found = dictionary.Find(last->ReferenceId()); found && *found == last)
        dictionary.Erase(last->ReferenceId());
    if (Qorv::Data* const* found = dictionaryId.Find(last->Id()); found && *found == last)
        dictionaryId.Erase(last->Id());
    items.pop_back();
}

ReferenceCollection* DataCollection::Reference() {
    if (ReferenceCollection* cached = reference.Get()) return cached;
    ReferenceCollection* found = ExtensionsBase::GetRefs<ReferenceCollection>(ReferenceType());
    reference.Reset(found);
    return found;
}

std::string DataCollection::NextId() const {
    for (size_t n = items.size();; ++n) {
        char buffer[24];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
        std::string id(buffer, result.ptr);
        if (!dictionaryId.Contains(id)) return id;
    }
}

void DataCollection::LogMissingItem(const std::string& referenceId) {
    ReferenceCollection* designer = Reference();
    Engine::Log::Error(ExtensionMethods::Format("'{0}' data '{1}' was not found!",
                                                designer ? designer->Type() : ReferenceType(), referenceId));
}

} // namespace Qorv
