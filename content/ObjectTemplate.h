#pragma once

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Value.h"
#include "engine/World.h"

#include <memory>
#include <string>
#include <string_view>

namespace Qorv {

/// An object template found under the asset root: a template file ({"object": {...}}, see
/// Engine::SceneLoader), read once and kept, that copies are built from without reading the file
/// again (templates it uses are read by the engine at each copy).
class ObjectTemplate : public Engine::Object {
public:
    /// file: the template file's asset path, with its extension; document: its content.
    ObjectTemplate(std::string file, Engine::ValueDict document)
        : file(std::move(file)), document(std::move(document)) {}

    /// The template file's asset path ("FX/Merge.json").
    const std::string& File() const { return file; }
    /// The file's name without folder and extension.
    std::string Name() const override;

    /// Builds a copy under parent (nullptr: a root of the world) through the engine's template
    /// loading; nullptr when it could not be built (reported by the loader).
    Engine::SceneObject* Instantiate(Engine::World& world, Engine::SceneObject* parent = nullptr) const;

    /// The template at a resources path: "FX/Merge" names "FX/Merge.json" (a path that ends in
    /// ".json" names itself). nullptr without a line when there is no such file; a path that would
    /// leave the asset root is refused with an error line, and a file that is not a template (no
    /// "object") is reported.
    static std::unique_ptr<ObjectTemplate> Load(std::string_view resourcePath);

private:
    std::string file;
    Engine::ValueDict document;
};

} // namespace Qorv
