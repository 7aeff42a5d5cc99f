/*
 * Adds the template path to the base's JSON form and reads it back.
 */
#include "editions/minor/brindo/ReferenceCube.h"

#include "core/files/JsonConversion.h"

namespace Qorv::BRINDO {

Engine::ValueDict ReferenceCube::Serialize() const {
    Engine::ValueDict dictionary = Reference::Serialize();
    dictionary.Set("prefab", Engine::Value(prefab));
    return dictionary;
}

void ReferenceCube::Deserealize(const Engine::ValueDict* dictionary) {
    // Null changes nothing, neither the base's fields nor the path.
    if (!dictionary) return;
    Reference::Deserealize(dictionary);
    prefab = ExtensionsBase::Extract<std::string>(dictionary, "prefab");
}

} // namespace Qorv::BRINDO
