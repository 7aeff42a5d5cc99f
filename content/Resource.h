#pragma once

#include "content/IResource.h"
#include "engine/Fields.h"

#include <cstdint>
#include <string>

namespace Qorv {

/// A plain designer row: a path and an id. Rows of the sound, effect and other containers derive
/// from it and declare their own fields after these. Designer fields: "resource", "id".
class Resource : public IResource {
public:
    /// The path, relative to the container's prefix.
    std::string resource;
    int32_t id = 0;

    int32_t ID() const override { return id; }
    const std::string& Path() const override { return resource; }

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, resource);
        QORV_FIELD(v, id);
    }
};

} // namespace Qorv
