#pragma once

#include "content/IResource.h"
#include "content/IResourcesContainer.h"
#include "content/ObjectTemplate.h"
#include "core/bus/MessageParameters.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Qorv {

/// Base of the services that create objects by a numeric id (effects, cover props, shells; the
/// sound service uses its rows only). A subclass gives its designer rows through GetResources;
/// each row's template, at path + the row's path, is read once, the first time its id is asked
/// for, and copies of it are placed under the container object.
///
/// The id map is built at the first creation and never again (rows added later are not seen); of
/// two rows with one id the first counts and the second is reported. A row whose template is
/// missing is not read again: every request for it logs "Loading error: '<path>'" and creates
/// nothing. Subclasses that override OnStarted call this base first.
///
/// Designer fields: "container", "path", "syncronize" (subclasses declare them first, then theirs).
class ResourcesContainer : public SceneBehaviourBase, public IResourcesContainer {
public:
    /// Where copies go; when not set, the container's own object once it has started (before that,
    /// copies are roots of the world).
    Engine::Ref<Engine::SceneObject> container;
    /// Put in front of every row's path.
    std::string path = "FX/";
    /// Set in the designer; the container itself never reads it.
    bool syncronize = false;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, container);
        QORV_FIELD(v, path);
        QORV_FIELD(v, syncronize);
    }

    /// GetResources().
    std::vector<const IResource*> Resources() override { return GetResources(); }
    /// The subclass's designer rows, in order.
    virtual std::vector<const IResource*> GetResources() = 0;

    /// Exactly InstantiateResource(id, position, rotation): the data is not used.
    Engine::SceneObject* Instantiate(int32_t id, glm::vec3 position, glm::quat rotation,
                                     const MessageParameters& instantiationData);
    /// A new copy of the id's template at the world position and rotation, under the container
    /// object; nullptr for an unknown id (no line) or a missing template ("Loading error").
    Engine::SceneObject* InstantiateResource(int32_t id, glm::vec3 position, glm::quat rotation);

protected:
    void OnStarted() override;

private:
    void BuildDictionary();
    // The id's template, read at its first request (nullptr when missing, for good).
    const ObjectTemplate* LoadedTemplate(int32_t id, const std::string& fullPath);

    bool indexed = false;
    // Id -> the row's path (a copy: the rows belong to the subclass and may move).
    std::map<int32_t, std::string> dictionary;
    // Id -> its template, or nullptr when it could not be read.
    std::map<int32_t, std::unique_ptr<ObjectTemplate>> loadedResources;
};

} // namespace Qorv
