/*
 * Puts an entity's weapon model at this point. InstantiateModel loads and checks the new copy
 * first and gives up the old model only when the new one is usable, then lets the model pose
 * itself through SetParent.
 */
#include "action/units/models/ModelPoint.h"

#include "action/units/models/Model.h"
#include "content/ObjectTemplate.h"
#include "core/text/ExtensionMethodsText.h"
#include "data/contracts/IPrefabEntity.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Qorv {

std::string ModelPoint::Path() const {
    const IPrefabEntity* e = entity.Get();
    return e ? e->PrefabBase() : std::string();
}

IModel* ModelPoint::InstantiateModel(IPrefabEntity* prefabEntity) {
    if (!prefabEntity || !Owner()) return nullptr;
    // Recorded before loading, so after a failure Entity and Path name the requested entity while
    // currentModel is still the earlier one.
    entity.Reset(prefabEntity);
    const std::string path = "Models/Weapons/" + prefabEntity->Subfolder() + "/" + prefabEntity->PrefabBase();
    auto found = ObjectTemplate::Load(path);
    Engine::World& world = *Owner()->GetWorld();
    Engine::SceneObject* copy = found ? found->Instantiate(world, Owner()) : nullptr;
    Model* model = copy ? copy->GetComponent<Model>() : nullptr;
    if (!model) {
        // A template without a Model at its root is treated as missing, and its copy must not stay
        // in the scene.
        if (copy) world.DestroyImmediate(copy);
        Engine::Log::Error(Owner()->Name() + " path: " + path + " - not found!", Owner());
        return nullptr;
    }
    if (IModel* old = currentModel.Get()) old->DestroySelf();
    currentModel.Reset(model);
    model->SetParent(Owner(), pointType);
    Engine::Log::Info(Owner()->Name() + " path: " + prefabEntity->PrefabBase() +
                          ExtensionMethods::FormatString(" - instantiated!", "color:cyan"),
                      Owner());
    return model;
}

} // namespace Qorv
