#include "data/reference/ReferenceBase.h"

#include "core/JsonConversion.h"
#include "data/player/Data.h"
#include "data/DataLookups.h"

namespace Qorv {

using ExtensionsBase::Extract;

Data* ReferenceBase::Data() {
    if (Qorv::Data* cached = data.Get()) return cached;
    Qorv::Data* found = ExtensionsBase::GetData<Qorv::Data>(Type(), Id());
    if (found) data.Reset(found);
    return found;
}

Engine::ValueDict ReferenceBase::Serialize() const {
    Engine::ValueDict dictionary;
    dictionary.Set("id", Engine::Value(id));
    dictionary.Set("order", Engine::Value(order));
    dictionary.Set("type", Engine::Value(static_cast<int64_t>(Type())));
    return dictionary;
}

void ReferenceBase::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    id = Extract<std::string>(dictionary, "id");
    order = Extract<int64_t>(dictionary, "order");
    type = static_cast<Qorv::ReferenceType>(static_cast<int32_t>(Extract<int64_t>(dictionary, "type")));
}

void ReferenceBase::DeclareFields(Engine::FieldVisitor& v) {
    v.Field("id", id, std::string());
    v.Field("type", type, ReferenceType::None);
    v.Field("order", order, int64_t{-1});
}

} // namespace Qorv
