/*
 * Implements the scene tree node: activation, reparenting, sibling order, world transforms, path
 * lookup and component attachment. World transforms are not cached but composed through the parent
 * chain on every call. Changes that concern more than this node, such as activation, a new parent
 * or an attached component, are passed to the owning world, while sibling reordering edits the
 * list here. A transform listener, when set, hears of a move after it has taken effect.
 */
#include "engine/SceneObject.h"

#include "engine/Log.h"
#include "engine/World.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <climits>

namespace Engine {

SceneObject::SceneObject(World* w, std::string n) : world(w), name(std::move(n)) {}

// Hooks ran before the world frees an object; here only memory goes (components, then children).
SceneObject::~SceneObject() {
    components.clear();
    ownedChildren.clear();
}

void SceneObject::SetActive(bool value) {
    // Setting the same value again returns here, so the world hears only of real changes.
    if (activeSelf == value) return;
    activeSelf = value;
    world->ActivationChanged(*this);
}

void SceneObject::SetSurvivesSceneLoad(bool value) {
    SceneObject* root = this;
    while (root->parent) root = root->parent;
    root->survivesSceneLoad = value;
}

bool SceneObject::SurvivesSceneLoad() const {
    const SceneObject* root = this;
    while (root->parent) root = root->parent;
    return root->survivesSceneLoad;
}

bool SceneObject::SetParent(SceneObject* newParent, int siblingIndex) {
    // Read before the move, because the listener is told which parent the object left.
    SceneObject* oldParent = parent;
    if (!world->MoveObject(*this, newParent, siblingIndex)) return false;
    if (transformListener) transformListener->HierarchyChanged(oldParent);
    return true;
}

int SceneObject::SiblingIndex() const {
    const auto& list = parent ? parent->childList : world->rootList;
    auto it = std::find(list.begin(), list.end(), this);
    // -1 means the object is not in the list it should belong to.
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = parent ? parent->childList : world->rootList;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    const int from = static_cast<int>(it - list.begin());
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    // Rotating shifts only the entries between the two positions. With A B C D, moving A from 0 to
    // 2 gives B C A D; moving D from 3 to 1 gives A D B C.
    if (from < to) std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to + 1);
    else std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
    if (transformListener) transformListener->HierarchyChanged(parent);
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(INT_MAX); }

glm::mat4 SceneObject::LocalToWorld() const {
    // Applied right to left: scale, then rotation, then translation. Under an unrotated parent at
    // (10, 0, 0) with scale 2, a local position of (1, 0, 0) ends up at (12, 0, 0).
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                      glm::scale(glm::mat4(1.0f), localScale);
    return parent ? parent->LocalToWorld() * local : local;
}

glm::vec3 SceneObject::Position() const { return glm::vec3(LocalToWorld()[3]); }

void SceneObject::SetPosition(glm::vec3 worldPosition) {
    SetLocalPosition(parent ? glm::vec3(glm::inverse(parent->LocalToWorld()) * glm::vec4(worldPosition, 1.0f))
                            : worldPosition);
}

// Composed from the quaternions alone, so no scale in the chain enters the result.
glm::quat SceneObject::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

void SceneObject::SetRotation(glm::quat worldRotation) {
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * worldRotation : worldRotation);
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (SceneObject* child : childList)
        if (child->name == childName) return child;
    return nullptr;
}

SceneObject* SceneObject::FindIn(const std::vector<SceneObject*>& list, std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    // Also catches a leading slash and, through the recursion, a double one: "a//b" leaves "/b" as
    // the rest, whose head is empty.
    if (head.empty()) return nullptr;
    const bool last = slash == std::string_view::npos;
    const std::string_view rest = last ? std::string_view() : path.substr(slash + 1);
    if (!last && rest.empty()) return nullptr; // "a/" names an empty part
    for (SceneObject* candidate : list) {
        if (candidate->name != head) continue;
        if (last) return candidate;
        // A failed branch does not end the search: for "a/b" with two siblings named "a", the
        // second is tried when the first has no "b".
        if (SceneObject* found = FindIn(candidate->childList, rest)) return found;
    }
    return nullptr;
}

SceneObject* SceneObject::Find(std::string_view path) const { return FindIn(childList, path); }

std::string SceneObject::Path() const {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = this; o; o = o->parent) chain.push_back(o);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += (*it)->name;
    }
    return out;
}

std::vector<Component*> SceneObject::Components() const {
    std::vector<Component*> out;
    out.reserve(components.size());
    for (const auto& c : components) out.push_back(c.get());
    return out;
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    if (!component) {
        Log::Error("AddComponent: no component given", this);
        return nullptr;
    }
    if (deleting) {
        Log::Error("AddComponent refused: the object is being destroyed", this);
        return nullptr;
    }
    // Taken before the move below empties the unique_ptr.
    Component* raw = component.get();
    raw->owner = this;
    components.push_back(std::move(component));
    // Renewed before the world is told, so code run from that call already sees caches of this
    // object's components as outdated.
    componentsVersion = NewComponentsVersion();
    world->ComponentAttached(*raw);
    return raw;
}

} // namespace Engine
