/*
 * Plays a level with objects already placed in the scene instead of building them from a template.
 * Init collects their elements into sets, TakeSet shows one random set and slides its items to
 * random positions, and RemoveItem takes the next set when the current one is used up. When no set
 * is left, the panel is told of the victory directly.
 */
#include "editions/kids/containers/UICustomContainer.h"

#include "content/ObjectTemplate.h"
#include "editions/kids/ItemLevelBase.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "editions/kids/drag/ItemsSet.h"
#include "editions/kids/drag/IInteractableElem.h"
#include "editions/kids/drag/KidsTransforms.h"

#include <algorithm>

namespace Qorv::ZIVIDA {

namespace {

// Finds the interactable element of a scene object: one on the object itself comes before one on a
// child, and nullptr means there is none.
IInteractableElem* ElementOf(Engine::SceneObject* object) {
    if (!object) return nullptr;
    for (Engine::Component* component : object->Components())
        if (auto* elem = dynamic_cast<IInteractableElem*>(component)) return elem;
    for (auto* component : object->GetComponentsInChildren<Engine::Component>(true))
        if (auto* elem = dynamic_cast<IInteractableElem*>(component)) return elem;
    return nullptr;
}

// Slides an element's holder to a world point (expressed in the holder's parent's space).
void SlideToWorld(IInteractableElem* elem, glm::vec3 world) {
    Engine::SceneObject* holder = elem->Container();
    // SlideStart works in the space of the holder's parent, so the world point is converted first.
    elem->SlideStart(ToLocal(holder ? holder->Parent() : nullptr, world));
}

} // namespace

// The sets and the template passed in are ignored; the content comes from the designer's
// itemsObjSets or, if that or its first list is empty, from itemsObj.
void UICustomContainer::Init(ItemLevelBase* panel, const std::vector<ItemsSet>&, ObjectTemplate*) {
    level.Reset(panel);
    victoryStarted = false;
    itemsSets.clear();
    if (!itemsObjSets.empty() && !itemsObjSets.front().empty()) {
        for (const auto& list : itemsObjSets) {
            std::vector<Engine::Ref<IInteractableElem>> set;
            for (const auto& object : list) {
                if (IInteractableElem* elem = ElementOf(object.Get())) set.emplace_back(elem);
                // Every set stays hidden until TakeSet draws it; objects without an element are
                // hidden too and are not shown again here.
                if (Engine::SceneObject* o = object.Get()) o->SetActive(false);
            }
            itemsSets.push_back(std::move(set));
        }
    } else {
        useSets = false;
        items.clear();
        for (const auto& object : itemsObj)
            if (IInteractableElem* elem = ElementOf(object.Get())) items.emplace_back(elem);
        // The flat list becomes the single set 0, so TakeSet needs no second path.
        itemsSets.push_back(items);
    }
    // When useSets is off the pool has one entry, so only the first set is played.
    setRandomiser = ListRandomizer(useSets ? static_cast<int>(itemsSets.size()) : 1);
    itemRandomiser = ListRandomizer(1);
    TakeSet();
}

void UICustomContainer::TakeSet() {
    if (setRandomiser.IsEmpty()) {
        if (ItemLevelBase* panel = level.Get()) panel->Victory();
        return;
    }
    const size_t drawn = static_cast<size_t>(setRandomiser.PopRandom());
    if (drawn >= itemsSets.size()) return;
    // Items destroyed while their set was waiting are dropped before the places are counted.
    itemsSets[drawn].erase(std::remove_if(itemsSets[drawn].begin(), itemsSets[drawn].end(),
                                          [](const Engine::Ref<IInteractableElem>& ref) { return !ref; }),
                           itemsSets[drawn].end());
    // The pool is as large as the set, so each item draws a different place. A set of three uses
    // positions 0 to 2, even if five are given.
    itemRandomiser.Reset(static_cast<int>(itemsSets[drawn].size()));
    items = itemsSets[drawn];
    for (const auto& ref : items) {
        IInteractableElem* elem = ref.Get();
        if (!elem) continue;
        // Holder and item may be separate objects, and Init may have hidden either, so both are
        // switched on.
        if (Engine::SceneObject* holder = elem->Container()) holder->SetActive(true);
        if (Engine::SceneObject* own = elem->Transf()) own->SetActive(true);
        const int place = itemRandomiser.PopRandom();
        Engine::SceneObject* at = place >= 0 && static_cast<size_t>(place) < positions.size() ? positions[place].Get() : nullptr;
        if (!at) {
            Engine::Log::Error(Description() + ": no position " + std::to_string(place) + " for an item of the set", this);
            // The item stays visible where it is and the others still get their places.
            continue;
        }
        SlideToWorld(elem, at->Position());
    }
}

void UICustomContainer::RemoveItem(IInteractableElem* obj) {
    Engine::Log::Info("RemoveItem", this);
    if (!Forget(obj)) return;
    std::erase_if(items, [](const Engine::Ref<IInteractableElem>& ref) { return !ref; });
    // The next set is shown before the last item's holder is destroyed.
    if (items.empty()) TakeSet();
    DestroyHolder(obj);
}

} // namespace Qorv::ZIVIDA
