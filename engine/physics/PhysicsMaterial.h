#pragma once

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Ref.h"

#include <string>
#include <string_view>
#include <utility>

namespace Engine {

/// The surface of a collider, as designer data: a JSON file under the asset root named by its
/// resources path ("Physics/Metal" names "Physics/Metal.json"). One material is shared by every
/// user of a path: Load gives the same object each time, so materials can be told apart by
/// identity (an impact effect is chosen by the material of the surface hit). Loaded materials live
/// for the rest of the run.
class PhysicsMaterial : public Object {
public:
    /// A material made in code (tests, generated colliders): name and, when it has one, its path.
    explicit PhysicsMaterial(std::string name, std::string path = {}) : name(std::move(name)), path(std::move(path)) {}

    /// The file's name without folder and extension ("Metal"), or the name given in code.
    std::string Name() const override { return name; }
    /// The resources path it was loaded from, empty for one made in code.
    const std::string& Path() const { return path; }

    /// No designer fields yet: a material file is a JSON object, and keys it holds are reported.
    void DeclareFields(FieldVisitor&) {}

    /// The shared material at a resources path, read at its first request. nullptr without a line
    /// when there is no such file (asked again next time); a path that would leave the asset root
    /// is refused, and a file that cannot be read is reported, with an error line.
    static PhysicsMaterial* Load(std::string_view resourcePath);

private:
    std::string name;
    std::string path;
};

} // namespace Engine
