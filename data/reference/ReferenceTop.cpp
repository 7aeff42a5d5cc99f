/*
 * Loads and stores which player record a leaderboard ranks, and looks that record up by its type
 * and id.
 */
#include "data/reference/ReferenceTop.h"

#include "core/files/JsonConversion.h"
#include "data/player/Data.h"
#include "data/DataLookups.h"

namespace Qorv {

using ExtensionsBase::Extract;

Data* ReferenceTop::DataScore() const {
    // The lookup takes both values, so pointing the leaderboard at a record of another kind means
    // changing the type along with the id.
    return ExtensionsBase::GetData<Qorv::Data>(scoreReferenceType, scoreReferenceId);
}

Engine::ValueDict ReferenceTop::Serialize() const {
    Engine::ValueDict dictionary = ReferenceBase::Serialize();
    dictionary.Set("scoreReferenceType", Engine::Value(static_cast<int64_t>(scoreReferenceType)));
    dictionary.Set("scoreReferenceId", Engine::Value(scoreReferenceId));
    return dictionary;
}

void ReferenceTop::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    ReferenceBase::Deserealize(dictionary);
    // The JSON sets only the score's type and id; splitByPow, entered and updateOnChange keep
    // whatever they held before the read.
    scoreReferenceType =
        static_cast<Qorv::ReferenceType>(static_cast<int32_t>(Extract<int64_t>(dictionary, "scoreReferenceType")));
    scoreReferenceId = Extract<std::string>(dictionary, "scoreReferenceId");
}

void ReferenceTop::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceBase::DeclareFields(v);
    QORV_FIELD(v, scoreReferenceType);
    QORV_FIELD(v, scoreReferenceId);
    QORV_FIELD(v, splitByPow);
    QORV_FIELD(v, entered);
    QORV_FIELD(v, updateOnChange);
}

} // namespace Qorv
