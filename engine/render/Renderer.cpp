/*
 * Keeps a renderer's material slots in step with its designer paths, and works out what is drawn,
 * where, and whether a camera sees it. Readers reach the slots through Slots(), which rebuilds
 * them when the paths differ from the copy taken at the last read. The setters update paths, copy
 * and slots together, so a material handed over by code survives the next read. Visibility goes
 * from the drawn mesh to its world box and then to a test against the camera's view.
 */
#include "engine/render/Renderer.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/cameras/Camera.h"
#include "engine/render/CameraView.h"

namespace Engine {

// A rebuild replaces every slot, so own instances and materials without a path are dropped, and
// references into the old slots no longer hold. The paths are recorded before loading, so a path
// that fails is reported once and not tried again until the list changes.
std::vector<Renderer::Slot>& Renderer::Slots() const {
    if (!slotsRead || readPaths != materialPaths) {
        slotsRead = true;
        readPaths = materialPaths;
        slots.clear();
        for (const std::string& path : materialPaths) {
            Slot slot;
            if (!path.empty()) {
                slot.shared = Material::Load(path);
                if (!slot.shared)
                    Log::Error("Renderer on '" + Owner()->Path() + "': its material '" + path +
                               "' cannot be loaded; the slot has none");
            }
            // Empty and failed paths still add a slot, which keeps slot numbers equal to path
            // positions.
            slots.push_back(std::move(slot));
        }
    }
    return slots;
}

std::shared_ptr<Engine::Material> Renderer::SharedMaterial() const {
    const auto& list = Slots();
    return list.empty() ? nullptr : list.front().shared;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Engine::Material> value) {
    std::vector<Slot>& list = Slots();
    // Both lists grow together, since each slot needs its path at the same position.
    if (list.empty()) {
        list.emplace_back();
        materialPaths.emplace_back();
    }
    // A material made in code has no path: a written scene keeps an empty slot for it.
    materialPaths.front() = value ? value->ResourcePath() : std::string();
    // Without this copy the next Slots() call would see changed paths and reload, losing a
    // material that has no path.
    readPaths = materialPaths;
    list.front() = Slot{std::move(value), nullptr};
}

std::vector<std::shared_ptr<Engine::Material>> Renderer::SharedMaterials() const {
    std::vector<std::shared_ptr<Engine::Material>> out;
    for (const Slot& slot : Slots()) out.push_back(slot.shared);
    return out;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Engine::Material>> value) {
    slots.clear();
    materialPaths.clear();
    for (auto& material : value) {
        materialPaths.push_back(material ? material->ResourcePath() : std::string());
        slots.push_back(Slot{std::move(material), nullptr});
    }
    // Marks the slots as already read; otherwise the first Slots() call would rebuild them from
    // the paths.
    slotsRead = true;
    readPaths = materialPaths;
}

std::shared_ptr<Engine::Material> Renderer::Material() {
    auto& list = Slots();
    if (list.empty()) return nullptr;
    Slot& slot = list.front();
    if (!slot.instance && slot.shared) {
        slot.instance = std::make_shared<Engine::Material>(*slot.shared);
        slot.instance->SetName(slot.shared->Name() + " (Instance)");
    }
    return slot.instance;
}

std::vector<std::shared_ptr<Engine::Material>> Renderer::Materials() {
    std::vector<std::shared_ptr<Engine::Material>> out;
    for (Slot& slot : Slots()) {
        if (!slot.instance && slot.shared) {
            slot.instance = std::make_shared<Engine::Material>(*slot.shared);
            slot.instance->SetName(slot.shared->Name() + " (Instance)");
        }
        out.push_back(slot.instance);
    }
    return out;
}

std::shared_ptr<Engine::Material> Renderer::DrawnMaterial(size_t slot) const {
    const auto& list = Slots();
    if (slot >= list.size()) return nullptr;
    return list[slot].instance ? list[slot].instance : list[slot].shared;
}

size_t Renderer::MaterialCount() const { return Slots().size(); }

glm::mat4 Renderer::DrawMatrix() const { return Owner()->LocalToWorld(); }

bool Renderer::WorldBounds(Bounds& out) const {
    const std::shared_ptr<const Mesh> mesh = DrawnMesh();
    // On false the caller's box is left untouched, so it must not be used.
    if (!mesh || mesh->Vertices().empty()) return false;
    out = mesh->LocalBounds().Transformed(DrawMatrix());
    return true;
}

bool Renderer::IsVisibleTo(const Camera& camera) const {
    if (!IsActiveAndEnabled() || IsDestroying()) return false;
    if (!camera.IsActiveAndEnabled() || !camera.SeesLayer(Owner()->Layer())) return false;
    Bounds box;
    // The box is filled by the left operand before the right one reads it.
    return WorldBounds(box) && CameraView::Intersects(CameraView::ViewProjection(camera), box);
}

bool Renderer::IsVisible() const {
    const World* world = GetWorld();
    if (!world || !IsActiveAndEnabled()) return false;
    for (const Camera* camera : CameraView::Cameras(*world))
        if (IsVisibleTo(*camera)) return true;
    return false;
}

} // namespace Engine
