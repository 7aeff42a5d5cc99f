/*
 * Dresses a unit in equipment by handing each item's mesh, main texture and bones to the skin of
 * the matching point. SetModel removes the item of the slot's kind and calls the base class, which
 * loads the template and comes back by virtual call to InstantiateModel here. That step files the
 * new item in itemsByType and hangs it under its point; SetModel then reads it from there, so the
 * map is the link between the two.
 */
#include "action/units/models/ItemModelSwitcher.h"

#include "action/units/models/ItemPoint.h"
#include "action/units/models/ModelItem.h"
#include "action/units/models/SkinBinding.h"
#include "content/ObjectTemplate.h"
#include "core/utilities/ObjectUtilities.h"
#include "data/contracts/WeaponSlot.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/Material.h"

namespace Qorv {

// The flag is set even when the search finds nothing, so points added later are not picked up;
// without an owner it stays false and the next call tries again. Of two points of one kind,
// try_emplace keeps the first.
void ItemModelSwitcher::FindPoints() {
    if (pointsFound || !Owner()) return;
    pointsFound = true;
    for (ItemPoint* point : Owner()->GetComponentsInChildren<ItemPoint>(true))
        points.try_emplace(point->CustomizeType(), point);
}

ItemPoint* ItemModelSwitcher::Point(CustomizeType type) {
    FindPoints();
    const auto found = points.find(type);
    return found == points.end() ? nullptr : found->second.Get();
}

ModelItem* ItemModelSwitcher::Item(CustomizeType type) const {
    const auto found = itemsByType.find(type);
    return found == itemsByType.end() ? nullptr : found->second.Get();
}

Engine::SceneObject* ItemModelSwitcher::Bone(const std::string& name) {
    // A cached bone whose object is gone counts as a miss, and insert_or_assign then replaces the
    // dead entry. Failed searches are not cached.
    if (const auto cached = bonesByName.find(name); cached != bonesByName.end() && cached->second.Get())
        return cached->second.Get();
    Engine::SceneObject* bone = ExtensionMethods::FindRecursively(RootOrSelf(), name);
    if (bone) bonesByName.insert_or_assign(name, bone);
    return bone;
}

IModel* ItemModelSwitcher::SetModel(const MessageParameters& parameters) {
    const CustomizeType key = ExtensionMethods::ToType(ExtensionMethods::Get<WeaponSlot>(parameters, 0));
    if (key == CustomizeType::None) return nullptr;
    // The old item goes before the new one is loaded, so a failed load leaves the kind without an
    // item.
    if (const auto shown = itemsByType.find(key); shown != itemsByType.end()) {
        if (ModelItem* old = shown->second.Get()) old->DestroySelf();
        itemsByType.erase(shown);
    }
    if (!ModelSwitcher::SetModel(parameters)) return nullptr;
    // Null when the template's own kind differs from the slot's, since InstantiateModel files the
    // item under the template's kind.
    ModelItem* item = Item(key);
    ItemPoint* point = Point(key);
    if (!item || !point) return nullptr;
    Engine::SkinnedMeshRenderer* pointSkin = point->Skin();
    Engine::SkinnedMeshRenderer* itemSkin = item->Skin();
    if (pointSkin && itemSkin) {
        pointSkin->SetSharedMesh(itemSkin->SharedMesh());
        const auto itemMaterial = itemSkin->SharedMaterial();
        if (auto own = pointSkin->Material(); own && itemMaterial) own->SetMainTexture(itemMaterial->MainTexture());
        pointSkin->SetBones(BonesByName(*itemSkin, [this](const std::string& name) { return Bone(name); }));
    }
    return item;
}

Model* ItemModelSwitcher::InstantiateModel(const ObjectTemplate& modelTemplate) {
    FindPoints();
    Model* made = ModelSwitcher::InstantiateModel(modelTemplate);
    if (!made) return nullptr;
    auto* item = dynamic_cast<ModelItem*>(made);
    const CustomizeType type = item ? item->CustomizeType() : CustomizeType::None;
    ItemPoint* point = item ? Point(type) : nullptr;
    // Covers two failures: the made model is not a ModelItem (the kind is then reported as None),
    // or the unit has no point of its kind.
    if (!point) {
        Engine::Log::Error(Owner()->Name() + " ItemPoint '" + std::string(ToString(type)) + "' was not found!", Owner());
        made->DestroySelf();
        return nullptr;
    }
    item->Init();
    itemsByType.insert_or_assign(type, item);
    if (Engine::SkinnedMeshRenderer* itemSkin = item->Skin()) itemSkin->SetRootBone(point->RootBone());
    item->Owner()->SetParent(point->Owner());
    return item;
}

} // namespace Qorv
