/*
 * Settles in Init whether the unit is the local human's, then derives its shown parts, layer and
 * name suffix from that one answer.
 */
#include "action/units/NetObjectsDisabler.h"

#include "action/units/ActionLayers.h"
#include "action/units/contracts/IAI.h"
#include "action/units/contracts/IUnitController.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv {

namespace {

void SetLayerRecursively(Engine::SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (Engine::SceneObject* child : object.Children())
        if (child) SetLayerRecursively(*child, layer);
}

} // namespace

void NetObjectsDisabler::Init() {
    Engine::SceneObject* unit = Owner();
    IUnitController* controller = unit ? unit->GetComponent<IUnitController>() : nullptr;
    unitController.Reset(controller);
    if (!controller) return;
    IAI* brain = controller->AI();
    // IsMine alone is not enough: a unit with a brain counts as not local here even when it is
    // mine, so it shows otherObjects.
    const bool localHuman = controller->IsMine() && !brain;
    for (const auto& object : mineObjects)
        if (Engine::SceneObject* o = object.Get()) o->SetActive(localHuman);
    for (const auto& object : otherObjects)
        if (Engine::SceneObject* o = object.Get()) o->SetActive(!localHuman);
    const char* layerName = localHuman ? "LocalPlayer" : "RemotePlayer";
    SetLayerRecursively(*unit, NameToLayer(layerName));
    // A brain whose Main() is false gets [REMOTE], the same as a brainless unit that is not mine.
    const char* suffix = localHuman ? "[MINE]" : (brain && brain->Main() ? "[AI]" : "[REMOTE]");
    unit->SetName(unit->Name() + suffix);
}

} // namespace Qorv
