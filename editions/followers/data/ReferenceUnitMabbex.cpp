/*
 * Describes a unit skin by mesh names and turns a name into a mesh when one is asked for. The
 * names and the material come from designer fields or setters, and JSON adds only the neutral
 * mark. The renderer slot is in neither form, so it has to be set at run time.
 */
#include "editions/followers/data/ReferenceUnitMabbex.h"

#include "core/files/JsonConversion.h"
#include "engine/EnumNames.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Qorv::MABBEX {

std::shared_ptr<const Engine::Mesh> SkinMesh(const std::string& name) {
    if (name.empty()) return nullptr;
    // Shape names are tried first, so "Capsule" gives the built-in shape even if a mesh file has
    // that path; text that is no shape name is taken as a path.
    if (auto primitive = Engine::EnumNames<Engine::PrimitiveType>::Parse(name)) return Engine::Mesh::Create(*primitive);
    return Engine::Mesh::Load(name);
}

// The three accessors resolve their name on every call and keep no mesh, so a name changed through
// SetMeshes takes effect at the next call.
std::shared_ptr<const Engine::Mesh> ReferenceUnitMabbex::Mesh() const { return SkinMesh(mesh); }
std::shared_ptr<const Engine::Mesh> ReferenceUnitMabbex::MeshHQ() const { return SkinMesh(meshHQ); }
std::shared_ptr<const Engine::Mesh> ReferenceUnitMabbex::MeshNA() const { return SkinMesh(meshNA); }

void ReferenceUnitMabbex::SetMeshes(std::string normal, std::string high, std::string podium) {
    mesh = std::move(normal);
    meshHQ = std::move(high);
    meshNA = std::move(podium);
}

void ReferenceUnitMabbex::SetSkin(Engine::SkinnedMeshRenderer* value) { skin.Reset(value); }

Engine::ValueDict ReferenceUnitMabbex::Serialize() const {
    Engine::ValueDict dictionary = ReferenceObjectMabbex::Serialize();
    dictionary.Set("isNeutral", Engine::Value(isNeutral));
    return dictionary;
}

void ReferenceUnitMabbex::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    ReferenceObjectMabbex::Deserealize(dictionary);
    isNeutral = ExtensionsBase::Extract<bool>(dictionary, "isNeutral");
}

void ReferenceUnitMabbex::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceObjectMabbex::DeclareFields(v);
    QORV_FIELD(v, mesh);
    QORV_FIELD(v, meshHQ);
    QORV_FIELD(v, meshNA);
    QORV_FIELD(v, material);
    QORV_FIELD(v, isNeutral);
}

} // namespace Qorv::MABBEX
