/*
 * Extends the base record's saved keys with the grade, the innermost value of a department's saved
 * tree.
 */
#include "data/departments/DataWorkplace.h"

#include "core/files/JsonConversion.h"

namespace Qorv {

Engine::ValueDict DataWorkplace::Serialize() const {
    Engine::ValueDict dictionary = Data::Serialize();
    dictionary.Set("grade", Engine::Value(grade));
    return dictionary;
}

void DataWorkplace::Deserealize(const Engine::ValueDict* dictionary) {
    // Returning first keeps the current grade when no dictionary is given.
    if (!dictionary) return;
    Data::Deserealize(dictionary);
    grade = ExtensionsBase::Extract<int64_t>(dictionary, "grade");
}

} // namespace Qorv
