#pragma once

#include "core/files/JsonConversion.h"
#include "data/reference/IReference.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Value.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Qorv {

class Data;

/// Root of every designer record: id, kind and sort key, and the cached player record.
/// Designer fields: "id", "type", "order". JSON keys: "id", "order", "type".
class ReferenceBase : public Engine::Object, public IReference {
public:
    ReferenceBase() = default;
    /// A designer record gone counts as a designer change (Revisions).
    ~ReferenceBase() override;

    const std::string& Id() const override { return id; }
    void SetId(std::string value) final;
    int64_t Order() const override { return order; }
    Qorv::ReferenceType Type() const override { return type; }
    /// The cached player record, else the one the player-data lookup finds (then cached).
    Qorv::Data* Data() override;
    Engine::ValueDict Serialize() const override;
    /// Counts a designer change (Revisions), then reads the keys.
    void Deserealize(const Engine::ValueDict* dictionary) override;

    /// A read counts as a designer change (Revisions).
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    std::string id;
    Qorv::ReferenceType type = ReferenceType::None;
    int64_t order = -1;
    // Not designer data: filled at the first read of Data().
    Engine::Ref<Qorv::Data> data;
};

namespace ReferenceDetail {
/// While a read checks keys: the keys the record's class writes count as known in the dictionary
/// it was read from, though it may not read them all back (the class tags of prices and
/// requirements, which only the factories read).
void MarkWrittenKeys(const Engine::ValueDict* dictionary, const IReference& record);
} // namespace ReferenceDetail

/// The JSON construction form of a designer record: field defaults, then the Deserealize of the
/// most derived class with the dictionary (which may be null), named as a record in error lines.
template <class T>
std::shared_ptr<T> MakeReference(const Engine::ValueDict* dictionary) {
    // Error lines of a nested record name it after the record that holds it.
    const JsonHelper::RecordScope scope(dictionary);
    auto record = std::make_shared<T>();
    record->Deserealize(dictionary);
    if (JsonHelper::Detail::checkingKeys) ReferenceDetail::MarkWrittenKeys(dictionary, *record);
    return record;
}

} // namespace Qorv
