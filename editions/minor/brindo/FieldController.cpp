/*
 * Turns taps and key messages into edits of a layered block grid. Reaction routes a tap to
 * CreateBlock or PutIntoPull, a movement to Move and released keys to the two toggles. A placed
 * block is held in two lists, field and its stage's list in cubesByStages, which must change
 * together; removal moves it to pull under its name. The owner's height and the stage number also
 * move in step: the height decides what may be edited, the number picks the list.
 */
#include "editions/minor/brindo/FieldController.h"

#include "content/ObjectTemplate.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IResourcesLoader.h"
#include "data/DataLookups.h"
#include "editions/minor/brindo/DataCubes.h"
#include "editions/minor/brindo/ReferenceCube.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace Qorv::BRINDO {

namespace {

using ExtensionMethods::Get;

constexpr glm::vec4 Opaque{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 HalfTransparent{1.0f, 1.0f, 1.0f, 0.5f};

} // namespace

void FieldController::OnStarted() {
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    ExtensionsBase::AddSubscriber(Qorv::StaticType::Input, this);
}

// Mirrors OnStarted: both subscriptions are dropped, so neither service keeps sending to a
// destroyed object.
void FieldController::OnDestroyed() {
    StaticBehaviour::OnDestroyed();
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this);
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::Input, this);
}

void FieldController::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    StaticBehaviour::Reaction(message, parameters);
    switch (message) {
    case Qorv::Message::Hit: {
        // The index counts values of the requested type, so 0 finds the object here and the point
        // below, though both travel in one message.
        Engine::SceneObject* object = Get<Engine::SceneObject*>(parameters, 0);
        if (object && object->Tag() == "Cube") PutIntoPull(object);
        else CreateBlock(Get<glm::vec3>(parameters, 0));
        break;
    }
    case Qorv::Message::Movement:
        Move(Get<int>(parameters, 0));
        break;
    case Qorv::Message::Button:
        // Acting on release alone makes one key press toggle once.
        if (Get<ButtonMode>(parameters, 0) != ButtonMode::Up) break;
        if (Get<ButtonKey>(parameters, 0) == ButtonKey::Use) ToggleTransparency();
        else if (Get<ButtonKey>(parameters, 0) == ButtonKey::Tab)
            if (Engine::SceneObject* ground = plane.Get()) ground->SetActive(!ground->ActiveSelf());
        break;
    case Qorv::Message::ProfileLoaded:
        dataCubes.Reset(ExtensionsBase::GetDatas<DataCubes>(ReferenceType::Cubes));
        break;
    default:
        break;
    }
}

glm::vec3 FieldController::GetPosition(glm::vec3 point) const {
    // Floor, not truncation: a negative coordinate lies in the cell below it, whatever the size. A
    // tap's point lies on a face between two cells, up to the ray's rounding: it counts a hair
    // forward, so a point on the ground of a stage never falls into the stage below.
    auto cell = [this](float x) { return size * std::floor(x / size + 1e-4f); };
    // The margin is a fraction of a cell, so it grows with size. With size 1, 2.99995 becomes
    // 3.00005 and gives cell 3; with size 2, 3.9999 becomes 2.00005 cells and gives 4.
    return {cell(point.x), cell(point.y), cell(point.z)};
}

// Measures from the owner's present height, not from the stage number. With the owner at 3,
// heights 2.1 and 3.9 pass while 2 and 4 do not.
bool FieldController::OnStage(glm::vec3 point) const { return std::abs(point.y - Owner()->Position().y) < 1.0f; }

Engine::SceneObject* FieldController::TryGetValue(glm::vec3 cell) const {
    // A distance instead of equality absorbs float rounding; references to destroyed blocks read
    // as null and are skipped.
    for (const auto& block : field)
        if (Engine::SceneObject* live = block.Get(); live && glm::distance(live->Position(), cell) < 0.1f) return live;
    return nullptr;
}

Engine::SceneObject* FieldController::GetBlock(const std::string& path) {
    if (auto pooled = pull.find(path); pooled != pull.end()) {
        Blocks& waiting = pooled->second;
        while (!waiting.empty()) {
            Engine::SceneObject* block = waiting.front().Get();
            // Taken out before the check, so references to destroyed blocks leave the pool too and
            // the loop ends.
            waiting.erase(waiting.begin());
            if (block) return block;
        }
    }
    auto* loader = ExtensionsBase::Exists(Qorv::StaticType::ResourcesLoader)
                       ? ExtensionsBase::Instance<IResourcesLoader>(Qorv::StaticType::ResourcesLoader)
                       : nullptr;
    // Keeps a template loaded directly alive until Instantiate has run; one from the loader is not
    // owned here.
    std::unique_ptr<ObjectTemplate> own;
    const ObjectTemplate* blockTemplate = loader ? loader->Load<ObjectTemplate>(path) : nullptr;
    if (!blockTemplate) {
        own = ObjectTemplate::Load(path);
        blockTemplate = own.get();
    }
    if (!blockTemplate) {
        Engine::Log::Error(Description() + ": there is no block template '" + path + "'", this);
        return nullptr;
    }
    Engine::SceneObject* block = blockTemplate->Instantiate(*GetWorld());
    // The name doubles as the pool key: PutIntoPull files the block under it, so renaming a placed
    // block would keep it from being reused for this path.
    if (block) block->SetName(path);
    return block;
}

void FieldController::CreateBlock(glm::vec3 point) {
    // Tests the raw point, before snapping to the grid.
    if (!OnStage(point)) return;
    const glm::vec3 cell = GetPosition(point);
    // An occupied cell is cleared even when no block kind is available, because this comes before
    // the lookup of the kind.
    if (Engine::SceneObject* there = TryGetValue(cell)) {
        PutIntoPull(there);
        return;
    }
    DataCubes* cubes = dataCubes.Get();
    ReferenceCube* kind = cubes ? cubes->Current() : nullptr;
    if (!kind) return;
    Engine::SceneObject* block = GetBlock(kind->Prefab());
    if (!block) return;
    // A pooled block comes back inactive and at its old place, so both are set again. Its tint
    // needs no work: PutIntoPull has already reset it.
    block->SetActive(true);
    block->SetPosition(cell);
    field.emplace_back(block);
    cubesByStages[stage].emplace_back(block);
}

void FieldController::PutIntoPull(Engine::SceneObject* block) {
    // A block of another stage stays put, which is why looking in the current stage's list below
    // is enough.
    if (!block || !OnStage(block->Position())) return;
    pull[block->Name()].emplace_back(block);
    block->SetActive(false);
    Remove(field, block);
    SetTint(block, Opaque);
    if (auto list = cubesByStages.find(stage); list != cubesByStages.end()) Remove(list->second, block);
}

// Shifts the edited layer. From stage 0 at height 0, Move(2) puts the owner at 2 and makes stage 2
// current; stage 0 fades if transparency is on, and stage 1 keeps its look.
void FieldController::Move(int n) {
    if (n == 0) return;
    Owner()->SetPosition(Owner()->Position() + glm::vec3(0.0f, static_cast<float>(n), 0.0f));
    // Must run before stage changes, while CubesOf(stage) still gives the blocks being left.
    if (transparent)
        for (Engine::SceneObject* block : CubesOf(stage)) SetTint(block, HalfTransparent);
    stage += n;
    for (Engine::SceneObject* block : CubesOf(stage)) SetTint(block, Opaque);
}

void FieldController::ToggleTransparency() {
    transparent = !transparent;
    for (const auto& [number, blocks] : cubesByStages) {
        // The current stage is drawn opaque in either mode, so its blocks are left alone.
        if (number == stage) continue;
        for (const auto& block : blocks)
            if (Engine::SceneObject* live = block.Get()) SetTint(live, transparent ? HalfTransparent : Opaque);
    }
}

void FieldController::SetTint(Engine::SceneObject* block, glm::vec4 tint) {
    auto* renderer = block->GetComponentInChildren<Engine::Renderer>(true);
    if (!renderer) return;
    std::shared_ptr<Engine::Material> own = renderer->SharedMaterial();
    // Starts from the shared material's colour, not the shown one, so repeated tints do not pile
    // up: alpha 0.8 at half tint gives 0.4, and still 0.4 the second time.
    const glm::vec4 base = own ? own->Color() : Opaque;
    if (std::shared_ptr<Engine::Material> instance = renderer->Material()) instance->SetColor(base * tint);
}

// Reverses SetTint by dividing shown by base colour: alpha 0.4 over 0.8 gives 0.5. A base channel
// of 0 cannot be divided and counts as 1; a missing renderer or material counts as opaque.
glm::vec4 FieldController::Tint(const Engine::SceneObject* block) {
    auto* renderer = block ? block->GetComponentInChildren<Engine::Renderer>(true) : nullptr;
    if (!renderer) return Opaque;
    std::shared_ptr<Engine::Material> shared = renderer->SharedMaterial();
    std::shared_ptr<Engine::Material> instance = renderer->Material();
    if (!shared || !instance) return Opaque;
    const glm::vec4 base = shared->Color();
    const glm::vec4 shown = instance->Color();
    auto part = [](float s, float b) { return b > 0.0f ? s / b : 1.0f; };
    return {part(shown.r, base.r), part(shown.g, base.g), part(shown.b, base.b), part(shown.a, base.a)};
}

void FieldController::Remove(Blocks& blocks, const Engine::SceneObject* block) {
    // Also sweeps out references whose block has been destroyed.
    std::erase_if(blocks, [block](const Engine::Ref<Engine::SceneObject>& b) { return !b.Get() || b.Get() == block; });
}

// Returns a fresh list, so a caller may place or remove blocks while walking it.
std::vector<Engine::SceneObject*> FieldController::Field() const {
    std::vector<Engine::SceneObject*> out;
    for (const auto& block : field)
        if (Engine::SceneObject* live = block.Get()) out.push_back(live);
    return out;
}

std::vector<Engine::SceneObject*> FieldController::CubesOf(int stageNumber) const {
    std::vector<Engine::SceneObject*> out;
    if (auto list = cubesByStages.find(stageNumber); list != cubesByStages.end())
        for (const auto& block : list->second)
            if (Engine::SceneObject* live = block.Get()) out.push_back(live);
    return out;
}

std::vector<Engine::SceneObject*> FieldController::Pool(const std::string& path) const {
    std::vector<Engine::SceneObject*> out;
    if (auto list = pull.find(path); list != pull.end())
        for (const auto& block : list->second)
            if (Engine::SceneObject* live = block.Get()) out.push_back(live);
    return out;
}

} // namespace Qorv::BRINDO
