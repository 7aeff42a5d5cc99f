#pragma once

#include "core/registry/StaticBehaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <glm/glm.hpp>

#include <map>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Qorv::BRINDO {

class DataCubes;

/// The block field of the cube-building edition (StaticType::StaticPattern): the player builds on
/// a grid one stage (a level of height 1) at a time. It hears the page router and the input
/// service:
/// - Message::Hit [point, object] (the fixed camera's tap): an object tagged "Cube" is removed,
///   anything else (the ground) places a block of the current kind in the grid cell of the point,
///   or removes the block already there. Only points and blocks of the current stage count: less
///   than 1 from the field object's height.
/// - Message::Movement [n]: the field object moves n up, the stage changes by n; the stage left is
///   drawn half transparent while `transparent` is set, the stage reached opaque. Without an int
///   (the input service's own movement messages) nothing changes.
/// - Message::Button [Use, Up] toggles the transparency of the other stages; [Tab, Up] shows or
///   hides the ground plane.
/// - Message::ProfileLoaded: takes the player's block kinds; before it no block can be placed.
///
/// The grid cell of a point is size x floor(coordinate / size) on each axis, so negative
/// coordinates land in their own cells: with size 1, -0.3 lies in the cell at -1 and -1 in the cell
/// at -1. Removed blocks wait inactive in a pool per template path and are reused first. A block's
/// colour is a tint of its template's own colours: opaque white shows them as they are, white at
/// alpha 0.5 half transparent.
///
/// Designer fields: "size" (1), "plane" (the ground, may be absent).
class FieldController : public StaticBehaviour {
public:
    float size = 1.0f;
    Engine::Ref<Engine::SceneObject> plane;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, size);
        QORV_FIELD(v, plane);
    }

    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// The grid cell of a point (see the class).
    glm::vec3 GetPosition(glm::vec3 point) const;
    /// The first placed block lying less than 0.1 from the cell, or nullptr.
    Engine::SceneObject* TryGetValue(glm::vec3 cell) const;
    /// A block for a template path: the first one of its pool, else a new one named after the path.
    Engine::SceneObject* GetBlock(const std::string& path);
    /// Places a block of the current kind at the point's cell, or clears that cell (see the class).
    void CreateBlock(glm::vec3 point);
    /// Returns a block of the current stage to its pool.
    void PutIntoPull(Engine::SceneObject* block);

    int Stage() const { return stage; }
    bool Transparent() const { return transparent; }
    /// Every block placed and not removed, in placing order.
    std::vector<Engine::SceneObject*> Field() const;
    /// The blocks placed on a stage.
    std::vector<Engine::SceneObject*> CubesOf(int stageNumber) const;
    /// The blocks waiting in the pool of a template path.
    std::vector<Engine::SceneObject*> Pool(const std::string& path) const;
    /// The tint a block is drawn with.
    static glm::vec4 Tint(const Engine::SceneObject* block);

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    using Blocks = std::vector<Engine::Ref<Engine::SceneObject>>;

    bool OnStage(glm::vec3 point) const;
    void Move(int n);
    void ToggleTransparency();
    static void SetTint(Engine::SceneObject* block, glm::vec4 tint);
    static void Remove(Blocks& blocks, const Engine::SceneObject* block);

    int stage = 0;
    Engine::Ref<DataCubes> dataCubes;
    bool transparent = true;
    Blocks field;
    std::map<std::string, Blocks> pull;
    std::map<int, Blocks> cubesByStages;
};

} // namespace Qorv::BRINDO
