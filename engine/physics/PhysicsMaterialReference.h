#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/physics/PhysicsMaterial.h"

#include <string>
#include <utility>

namespace Engine {

/// A designer field naming a shared physics material by its resources path, written
/// {"path": "Physics/Metal"}; an empty path names none. The material is looked up at the first
/// Get after the path changed.
class PhysicsMaterialReference {
public:
    PhysicsMaterialReference() = default;
    /// Names the material at a resources path.
    explicit PhysicsMaterialReference(std::string path) : path(std::move(path)) {}
    /// Refers to a material already at hand (its path is taken for writing).
    explicit PhysicsMaterialReference(PhysicsMaterial* material) { Set(material); }

    /// The material, or nullptr when none is named or its file is missing.
    PhysicsMaterial* Get() const;
    /// Refers to a material already at hand (nullptr: none).
    void Set(PhysicsMaterial* material);
    /// The resources path named.
    const std::string& Path() const { return path; }

    void DeclareFields(FieldVisitor& v) { QORV_FIELD(v, path); }

private:
    std::string path;
    // The material found for resolvedPath.
    mutable Ref<PhysicsMaterial> material;
    mutable std::string resolvedPath;
    mutable bool resolved = false;
};

} // namespace Engine
