/*
 * Reads and writes a record's id, order and type, and finds its player record. Renaming, reading
 * in either form and destruction each report a designer change to Revisions. A separate helper
 * compares a dictionary with the record's own output, to mark the keys the record knows as read.
 */
#include "data/reference/ReferenceBase.h"

#include "core/files/JsonConversion.h"
#include "data/player/Data.h"
#include "data/DataLookups.h"
#include "data/Revisions.h"

namespace Qorv {

using ExtensionsBase::Extract;

ReferenceBase::~ReferenceBase() { Revisions::DesignerChange(); }

void ReferenceBase::SetId(std::string value) {
    id = std::move(value);
    Revisions::DesignerChange();
}

Data* ReferenceBase::Data() {
    // Just a found record is kept; after a failed lookup the next call searches again, so a player
    // record made later is still found.
    if (Qorv::Data* cached = data.Get()) return cached;
    Qorv::Data* found = ExtensionsBase::GetData<Qorv::Data>(Type(), Id());
    if (found) data.Reset(found);
    return found;
}

Engine::ValueDict ReferenceBase::Serialize() const {
    Engine::ValueDict dictionary;
    dictionary.Set("id", Engine::Value(id));
    dictionary.Set("order", Engine::Value(order));
    // Written from the virtual Type() and not from the field, so an override decides the number.
    dictionary.Set("type", Engine::Value(static_cast<int64_t>(Type())));
    return dictionary;
}

void ReferenceBase::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    // The classes read their own keys after these, with nothing run in between.
    Revisions::DesignerChange();
    id = Extract<std::string>(dictionary, "id");
    order = Extract<int64_t>(dictionary, "order");
    // Read as 64 bits, the width Serialize writes, then narrowed to 32 before it becomes the enum.
    type = static_cast<Qorv::ReferenceType>(static_cast<int32_t>(Extract<int64_t>(dictionary, "type")));
}

namespace ReferenceDetail {

namespace {

// Marks every key of written in read, and so on down the dictionaries and lists both hold.
void MarkKeys(const Engine::ValueDict& read, const Engine::ValueDict& written) {
    for (const auto& [key, value] : written) {
        // A key the record writes but the dictionary lacks is skipped; one the record does not
        // write stays unmarked.
        const Engine::Value* counterpart = read.Find(key);
        if (!counterpart) continue;
        JsonHelper::MarkKeyRead(&read, key);
        if (const Engine::ValueDict* nested = counterpart->AsDict()) {
            if (const Engine::ValueDict* writtenNested = value.AsDict()) MarkKeys(*nested, *writtenNested);
        } else if (const Engine::ValueList* list = counterpart->AsList()) {
            const Engine::ValueList* writtenList = value.AsList();
            if (!writtenList) continue;
            // Elements are paired by position up to the shorter list: with three read and two
            // written, the third is not visited. Elements that are not dictionaries on both sides
            // are passed over.
            for (size_t i = 0; i < list->size() && i < writtenList->size(); ++i) {
                const Engine::ValueDict* element = (*list)[i].AsDict();
                const Engine::ValueDict* writtenElement = (*writtenList)[i].AsDict();
                if (element && writtenElement) MarkKeys(*element, *writtenElement);
            }
        }
    }
}

} // namespace

void MarkWrittenKeys(const Engine::ValueDict* dictionary, const IReference& record) {
    if (dictionary) MarkKeys(*dictionary, record.Serialize());
}

} // namespace ReferenceDetail

void ReferenceBase::DeclareFields(Engine::FieldVisitor& v) {
    // The same declaration serves writing, which changes nothing and so must not count as a
    // designer change.
    if (v.IsReading()) Revisions::DesignerChange();
    QORV_FIELD(v, id);
    QORV_FIELD(v, type);
    QORV_FIELD(v, order);
}

} // namespace Qorv
