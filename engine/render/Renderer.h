#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Camera;
class SceneObject;

/// What draws something of its object in the 3D view: the materials of its slots and the box it
/// takes in the world. Each slot has a shared material (an asset, or any material handed to it)
/// and, once asked for, an own instance: a copy of the shared one that this renderer alone uses, so
/// changing it changes no other renderer. The view draws a slot's own instance where it has one,
/// else its shared material. Name, tag and layer are its object's.
///
/// Designer fields: materials (list of material resources paths, one a slot).
class Renderer : public Behaviour {
public:
    /// The shared material of the first slot, or nullptr.
    std::shared_ptr<Engine::Material> SharedMaterial() const;
    /// Sets the first slot's shared material (a renderer without slots gets one); its own instance
    /// is dropped.
    void SetSharedMaterial(std::shared_ptr<Engine::Material> value);
    /// The shared material of every slot.
    std::vector<std::shared_ptr<Engine::Material>> SharedMaterials() const;
    /// Replaces the slots; own instances are dropped.
    void SetSharedMaterials(std::vector<std::shared_ptr<Engine::Material>> value);

    /// The own instance of the first slot, copied from its shared material on first use (named
    /// "<name> (Instance)"); nullptr while the slot has no material.
    std::shared_ptr<Engine::Material> Material();
    /// The own instance of every slot (made as Material() does; nullptr for a slot without one).
    std::vector<std::shared_ptr<Engine::Material>> Materials();
    /// The material a slot is drawn with: its own instance, else its shared one; nullptr for none.
    std::shared_ptr<Engine::Material> DrawnMaterial(size_t slot) const;
    /// Number of material slots.
    size_t MaterialCount() const;

    /// The mesh drawn, or nullptr (a line has none).
    virtual std::shared_ptr<const Mesh> DrawnMesh() const { return nullptr; }
    /// Local-to-world matrix the mesh is drawn with (the object's).
    virtual glm::mat4 DrawMatrix() const;
    /// The world box of what it draws; false when it draws nothing (no mesh, no points).
    virtual bool WorldBounds(Bounds& out) const;

    /// True while it is active and enabled, draws something, and its world box lies (at least in
    /// part) in the view of an active and enabled camera whose culling mask shows its layer.
    bool IsVisible() const;
    /// The same for one camera.
    bool IsVisibleTo(const Camera& camera) const;

    void DeclareFields(FieldVisitor& v) { v.Field("materials", materialPaths); }

private:
    struct Slot {
        std::shared_ptr<Engine::Material> shared;
        std::shared_ptr<Engine::Material> instance;
    };
    // The slots, read again from the designer paths when those changed.
    std::vector<Slot>& Slots() const;

    std::vector<std::string> materialPaths;
    mutable std::vector<Slot> slots;
    mutable bool slotsRead = false;
    mutable std::vector<std::string> readPaths;
};

} // namespace Engine
