#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Material;
class Renderer;
}

namespace Qorv {

/// The renderers of a model and their own material instances, for effects that recolour it. The
/// renderers are those among the object and its descendants, inactive ones included, except
/// shadows (a name holding "hadow"), those tagged ignoreTag and those of particle systems.
class MaterialsContainer : public SceneBehaviourBase {
public:
    /// Gathered at first use and again while none was found.
    std::vector<Engine::Renderer*> Renderers();
    /// The renderers' own material instances in order, gathered at first use.
    const std::vector<std::shared_ptr<Engine::Material>>& Materials();
    /// Each renderer's own material instance, gathered at first use.
    std::map<Engine::Renderer*, std::shared_ptr<Engine::Material>> MaterialsDict();

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, ignoreTag); }

    /// Designer field.
    std::string ignoreTag = "IgnoreMaterials";

private:
    std::vector<Engine::Ref<Engine::Renderer>> renderers;
    std::vector<std::shared_ptr<Engine::Material>> materials;
    bool materialsRead = false;
    std::vector<std::pair<Engine::Ref<Engine::Renderer>, std::shared_ptr<Engine::Material>>> materialsDict;
    bool dictRead = false;
};

} // namespace Qorv
