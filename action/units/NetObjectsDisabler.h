#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"

#include <cstdint>
#include <vector>

namespace Qorv {

class IUnitController;

/// Switches a unit's parts by whether it is the local human unit (its controller IsMine and it
/// has no brain): mineObjects are shown only for it (first-person hands), otherObjects for every
/// other unit (the full body). Init also puts the unit and all its descendants on the layer
/// "LocalPlayer" or "RemotePlayer" and appends "[MINE]", "[AI]" (a main bot) or "[REMOTE]" to the
/// object's name. Designer fields: "mineObjects", "otherObjects", "mineLayers", "otherLayers"
/// (the masks are kept; the named layers are what Init applies).
class NetObjectsDisabler : public SceneBehaviourBase {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> mineObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> otherObjects;
    int32_t mineLayers = 0;
    int32_t otherLayers = 0;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, mineObjects);
        QORV_FIELD(v, otherObjects);
        QORV_FIELD(v, mineLayers);
        QORV_FIELD(v, otherLayers);
    }

    /// See the class; without a unit controller on the object nothing happens.
    void Init();

private:
    Engine::Ref<IUnitController> unitController;
};

} // namespace Qorv
