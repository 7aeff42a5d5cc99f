#pragma once

#include "engine/Component.h"
#include "engine/ITransformListener.h"
#include "engine/Object.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class World;
class SceneObject;

/// An object of the scene: a name, activation, layer and tag, a transform in a parent-child tree,
/// and components. Created and destroyed only through its World; children are owned by their parent,
/// roots by the world. Changing the parent keeps the local position, rotation and scale.
class SceneObject final : public Object {
public:
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    /// Name (free to change).
    std::string Name() const override { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// Layer number (0..31) and tag text, as designer data sets them.
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }

    /// Own active flag.
    bool ActiveSelf() const { return activeSelf; }
    /// Active itself and every ancestor active.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Changes the own flag; hooks of the affected behaviours run at once.
    void SetActive(bool value);

    /// Keeps the object (and its children) when a scene is replaced. Only roots carry the flag:
    /// setting it on a child moves nothing, the root it belongs to is flagged instead.
    void SetSurvivesSceneLoad(bool value);
    bool SurvivesSceneLoad() const;

    /// True once destruction was asked for this object or an ancestor (it still exists until the
    /// end of the frame). A delayed Destroy sets it when its time has come, not at the call.
    bool IsDestroying() const { return destroying; }
    /// The world that owns the object.
    World* GetWorld() const { return world; }

    // ---- transform ----
    /// The parent, nullptr for a root.
    SceneObject* Parent() const { return parent; }
    /// Children in sibling order.
    const std::vector<SceneObject*>& Children() const { return childList; }
    /// Number of children.
    size_t ChildCount() const { return childList.size(); }
    /// Child at a sibling index, nullptr when out of range.
    SceneObject* Child(size_t index) const { return index < childList.size() ? childList[index] : nullptr; }
    /// Moves the object under a new parent (nullptr: a root), at the end of its children or at index.
    /// Refuses (logs, returns false) a move under itself or its own descendant, under an object of
    /// another world, and a move of or under an object whose destruction is running.
    bool SetParent(SceneObject* newParent, int siblingIndex = -1);
    /// Position among its siblings (the world's roots for a root).
    int SiblingIndex() const;
    /// Moves the object among its siblings; the index is clamped to the valid range.
    void SetSiblingIndex(int index);
    /// Moves the object before its siblings.
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// Moves the object after its siblings.
    void SetAsLastSibling();
    /// Position relative to the parent.
    glm::vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(glm::vec3 v) {
        localPosition = v;
        if (transformListener) transformListener->LocalTransformChanged();
    }
    /// Rotation relative to the parent.
    glm::quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(glm::quat q) {
        localRotation = q;
        if (transformListener) transformListener->LocalTransformChanged();
    }
    /// Scale relative to the parent.
    glm::vec3 LocalScale() const { return localScale; }
    void SetLocalScale(glm::vec3 v) {
        localScale = v;
        if (transformListener) transformListener->LocalTransformChanged();
    }
    /// Local-to-world matrix through the parents.
    glm::mat4 LocalToWorld() const;
    /// Position in world space.
    glm::vec3 Position() const;
    /// Sets the local position so that the world position becomes the given one.
    void SetPosition(glm::vec3 world);
    /// Rotation in world space.
    glm::quat Rotation() const;
    /// Sets the local rotation so that the world rotation becomes the given one.
    void SetRotation(glm::quat world);
    /// The listener of this object's transform changes, or nullptr.
    ITransformListener* TransformListener() const { return transformListener; }
    /// Sets (or, with nullptr, clears) the one listener of this object's transform changes.
    void SetTransformListener(ITransformListener* listener) { transformListener = listener; }

    // ---- finding ----
    /// Direct child by name (first in sibling order), or nullptr.
    SceneObject* FindChild(std::string_view childName) const;
    /// Descendant by a relative path "a/b/c", or nullptr (also for an empty path or an empty part).
    /// Where siblings share a name, the first one through which the whole path exists is taken.
    SceneObject* Find(std::string_view path) const;
    /// Slash-separated path from the root ("Root/Child/Leaf").
    std::string Path() const;

    // ---- components ----
    /// Creates a component of type T on this object. Behaviours of an active object get OnCreated
    /// (and OnEnabled) before this returns. Gives nullptr (and logs) when the object's destruction
    /// is already running.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        return Attach(std::move(owned)) ? raw : nullptr;
    }
    /// Adds a component created elsewhere (by the asset loader); returns it (nullptr as above, or
    /// for a null component).
    Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    /// First component that is a T (class or interface), or nullptr. Components being destroyed count.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    /// Every component that is a T, in order.
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// Self first, then descendants depth first in sibling order; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : childList)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    /// Every T of self and descendants, in the same order; inactive ones only when asked.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    /// Self first, then the ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    /// Every component in order.
    std::vector<Component*> Components() const;
    /// Changes whenever a component is added to this object or leaves it, and is never the same
    /// for two objects: what a cache found among this object's components holds while it is equal.
    uint64_t ComponentsVersion() const { return componentsVersion; }

private:
    friend class World;
    SceneObject(World* world, std::string name);
    Component* Attach(std::unique_ptr<Component> component);
    // Path search below a list of siblings (see Find).
    static SceneObject* FindIn(const std::vector<SceneObject*>& list, std::string_view path);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto* child : childList) child->CollectInChildren<T>(out, includeInactive);
    }

    World* world;
    std::string name;
    std::string tag;
    int layer = 0;
    bool activeSelf = true;
    // Cached: activeSelf and the parent active in the hierarchy.
    bool activeInHierarchy = true;
    // Destroy was asked for this object itself (its children inherit `destroying`).
    bool destroyRequested = false;
    bool destroying = false;
    // Its destruction hooks run or ran: it leaves the tree and takes no new children or components.
    bool deleting = false;
    bool survivesSceneLoad = false;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> childList;
    std::vector<std::unique_ptr<SceneObject>> ownedChildren;
    std::vector<std::unique_ptr<Component>> components;
    uint64_t componentsVersion = NewComponentsVersion();
    static uint64_t NewComponentsVersion() { return ++componentsVersions; }
    static inline uint64_t componentsVersions = 0;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
    // Not owned: a component of this object, which clears it before it goes.
    ITransformListener* transformListener = nullptr;
};

} // namespace Engine
