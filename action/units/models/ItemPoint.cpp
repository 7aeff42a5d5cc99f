/*
 * Shows an item, looked up by id in the entity database, on this point's own skin.
 * InstantiateModel makes a copy of the item's template, takes its mesh and bone names, and then
 * hides the copy, which shownItem remembers until the next item replaces it.
 */
#include "action/units/models/ItemPoint.h"

#include "action/units/models/ModelItem.h"
#include "action/units/models/SkinBinding.h"
#include "content/ObjectTemplate.h"
#include "core/registry/ExtensionsBase.h"
#include "core/utilities/ObjectUtilities.h"
#include "action/weapons/contracts/IEntitiesContainer.h"
#include "data/contracts/IWeaponEntity.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Qorv {

void ItemPoint::InstantiateModel(int32_t itemID) {
    Engine::SkinnedMeshRenderer* pointSkin = skin.Get();
    // Clearing the mesh does not end the call: the lookup still runs for -1, and without an entity
    // the earlier hidden copy stays in shownItem.
    if (itemID == -1 && pointSkin) pointSkin->SetSharedMesh(nullptr);
    auto* entities = ExtensionsBase::Instance<IEntitiesContainer>(Qorv::StaticType::Entities);
    IWeaponEntity* weapon = entities ? entities->GetWeaponByID(itemID) : nullptr;
    if (!weapon || !Owner()) return;
    const std::string path = "Models/Items/" + std::string(ToString(weapon->Slot())) + "/" + weapon->PrefabBattle();
    auto found = ObjectTemplate::Load(path);
    if (!found) {
        Engine::Log::Error("Item path '" + path + "' is not found!", Owner());
        return;
    }
    // Bones are sought from the topmost ancestor because the skeleton need not lie below this
    // point.
    Engine::SceneObject* top = Owner();
    while (top->Parent()) top = top->Parent();
    Engine::SceneObject* skeleton = ExtensionMethods::FindRecursively(top, "Root");

    Engine::World& world = *Owner()->GetWorld();
    // Only the point's renderer shows the item: the copy made before has done its part.
    if (Engine::SceneObject* old = shownItem.Get()) world.DestroyImmediate(old);
    Engine::SceneObject* item = found->Instantiate(world, Owner());
    shownItem.Reset(item);
    if (!item) return;
    auto* itemSkin = item->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
    if (pointSkin && itemSkin) {
        pointSkin->SetSharedMesh(itemSkin->SharedMesh());
        // Without a "Root" object each bone name resolves to null.
        pointSkin->SetBones(BonesByName(*itemSkin, [skeleton](const std::string& name) {
            return skeleton ? ExtensionMethods::FindRecursively(skeleton, name) : nullptr;
        }));
    }
    // Hidden last, once mesh and bones have been read from it.
    item->SetActive(false);
}

} // namespace Qorv
