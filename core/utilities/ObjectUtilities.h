#pragma once

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Random picks, scene-tree searches and changes, and list conversions shared by every subsystem.
namespace Qorv::ExtensionMethods {

namespace Detail {

/// A uniform whole number in [0, bound) over the whole 64-bit range, made of the engine's random
/// integers without a remainder bias; 0 for a bound of 0 or 1.
uint64_t RandomBelow(uint64_t bound);

/// Index of a weighted pick over count elements (see RandomWeightElement); -1 for no elements.
int PickWeightedIndex(size_t count, const std::vector<int>* weights);

} // namespace Detail

/// A uniformly drawn element (the engine's random integer in [0, count)); the element type's default
/// (null, 0) for an empty list.
template <class T>
T RandomElement(const std::vector<T>& list) {
    if (list.empty()) return T{};
    const int count = list.size() > static_cast<size_t>(std::numeric_limits<int>::max())
                          ? std::numeric_limits<int>::max()
                          : static_cast<int>(list.size());
    return list[static_cast<size_t>(Engine::Random::Range(0, count))];
}

/// The same for a list that may be missing.
template <class T>
T RandomElement(const std::vector<T>* list) {
    return list ? RandomElement(*list) : T{};
}

/// A pick weighted by weights[i] for element i. Without weights the list is [200, 100, 50]; elements
/// beyond the weights weigh 10 each, and weights beyond the elements take no part. A whole number r
/// is drawn in [0, S) for the sum S; walking from the first element each weight is taken off S, and
/// the element that brings S to r or below is the pick, so the first element owns the top end of
/// the range. The default (null) for an empty list.
template <class T>
T RandomWeightElement(const std::vector<T>& list, const std::vector<int>* weights = nullptr) {
    const int index = Detail::PickWeightedIndex(list.size(), weights);
    return index < 0 ? T{} : list[static_cast<size_t>(index)];
}

template <class T>
T RandomWeightElement(const std::vector<T>& list, const std::vector<int>& weights) {
    return RandomWeightElement(list, &weights);
}

template <class T>
T RandomWeightElement(const std::vector<T>* list, const std::vector<int>* weights = nullptr) {
    return list ? RandomWeightElement(*list, weights) : T{};
}

/// The direct child found by the child search (a name, or a slash-separated path); when there is
/// none, each child in order is searched the same way, depth first. nullptr when nothing matches.
Engine::SceneObject* FindRecursively(const Engine::SceneObject* transform, std::string_view name);

/// Just the direct child when the child search finds one; otherwise the results of each child in
/// order, concatenated. Empty for a missing transform.
std::vector<Engine::SceneObject*> FindRecursivelyArray(const Engine::SceneObject* transform, std::string_view name);

/// Sets the layer of the object and of all its descendants; nothing for a missing object.
void SetLayer(Engine::SceneObject* object, int layer);

/// Moves the transform under parent (nullptr: a root), then sets its local scale to (1, 1, 1), its
/// local position, and its local rotation from angles in degrees (applied about z, then x, then y).
/// Nothing changes when the move is refused (under itself or a descendant).
void SetParent(Engine::SceneObject* transform, Engine::SceneObject* parent, glm::vec3 localPosition,
               glm::vec3 localEuler);
/// SetParent with position and angles (0, 0, 0).
void SetParentEmpty(Engine::SceneObject* transform, Engine::SceneObject* parent);

/// The object's component of type T, added first when it has none; nullptr for a missing object.
template <class T>
T* GetOrAdd(Engine::SceneObject* object) {
    if (!object) return nullptr;
    if (T* found = object->GetComponent<T>()) return found;
    return object->AddComponent<T>();
}

/// The object's name (a component gives its scene object's), or "NULL" for a missing object.
std::string GetName(const Engine::Object* object);

/// The same through a weak handle: "NULL" also once the object is destroyed.
template <class T>
std::string GetName(const Engine::Ref<T>& object) {
    T* target = object.Get();
    if (!target) return "NULL";
    if constexpr (std::is_base_of_v<Engine::Object, T>) return GetName(static_cast<const Engine::Object*>(target));
    else return GetName(dynamic_cast<const Engine::Object*>(target));
}

/// Entities keyed by their ID, built in order, so a later entity with the same id replaces an
/// earlier one. Elements are pointer-like (T*, Ref<T>, shared_ptr<T>); empty ones are skipped.
template <class E>
std::map<int32_t, E> ToDicrionary(const std::vector<E>& entities) {
    std::map<int32_t, E> out;
    for (const E& entity : entities) {
        if (!entity) continue;
        out.insert_or_assign(entity->ID(), entity);
    }
    return out;
}

/// A new list of the same elements seen as To: an upcast (records to their interface) keeps every
/// element; a downcast keeps an element that is a To and gives nullptr for one that is not. Empty
/// elements stay empty; a missing list gives an empty one.
template <class To, class From>
std::vector<To*> Convert(const std::vector<From*>* list) {
    std::vector<To*> out;
    if (!list) return out;
    out.reserve(list->size());
    for (From* element : *list) {
        if constexpr (std::is_convertible_v<From*, To*>) out.push_back(element);
        else out.push_back(dynamic_cast<To*>(element));
    }
    return out;
}

template <class To, class From>
std::vector<To*> Convert(const std::vector<From*>& list) {
    return Convert<To>(&list);
}

/// A new list with the elements of an array.
template <class T>
std::vector<T> ToList(std::span<const T> items) {
    return std::vector<T>(items.begin(), items.end());
}

template <class T, size_t N>
std::vector<T> ToList(const T (&items)[N]) {
    return std::vector<T>(items, items + N);
}

/// The lines from startIndex on, at most maxCount of them (-1: every line, from the first), each
/// preceded by a line break, as one text. Empty for a missing array.
std::string Concat(const std::vector<std::string>* lines, int startIndex, int maxCount);
std::string Concat(const std::vector<std::string>& lines, int startIndex, int maxCount);

/// Signed angle in degrees from a to b about axis: atan2(dot(axis, cross(a, b)), dot(a, b)).
float AngleSigned(glm::vec3 a, glm::vec3 b, glm::vec3 axis);

} // namespace Qorv::ExtensionMethods
