/*
 * Lays out the current set by sliding each live item to the designer position that has the same
 * index. Indices come from the list after dead handles are dropped, so items and positions pair up
 * by what is left, not by the original place in the set.
 */
#include "editions/kids/containers/UIRandomPosSetContainer.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "editions/kids/containers/SetContainerBase.h"
#include "editions/kids/drag/IInteractableElem.h"
#include "editions/kids/drag/KidsTransforms.h"

namespace Qorv::ZIVIDA {

namespace {

// Slides an element's holder to a world point (expressed in the holder's parent's space).
void SlideToWorld(IInteractableElem* elem, glm::vec3 world) {
    Engine::SceneObject* holder = elem->Container();
    elem->SlideStart(ToLocal(holder ? holder->Parent() : nullptr, world));
}

} // namespace

void UIRandomPosSetContainer::Layout() {
    // This must come before the loop: with A, B and C in the list and A gone, B becomes index 0
    // and slides to the first position.
    std::erase_if(items, [](const Engine::Ref<IInteractableElem>& ref) { return !ref; });
    for (size_t i = 0; i < items.size(); ++i) {
        IInteractableElem* elem = items[i].Get();
        Engine::UI::Image* picture = elem->Image();
        Engine::Log::Info("Update " + (picture ? picture->GetSprite().path : std::string()), this);
        Engine::SceneObject* at = i < positions.size() ? positions[i].Get() : nullptr;
        // With more items than positions, or an empty position handle, the item stays where it is
        // and the rest are still placed.
        if (!at) {
            Engine::Log::Error(Description() + ": no position " + std::to_string(i) + " for an item of the set", this);
            continue;
        }
        SlideToWorld(elem, at->Position());
    }
}

void UIRandomPosSetContainer::RemoveItem(IInteractableElem* obj) {
    Engine::Log::Info("RemoveItem", this);
    SetContainerBase::RemoveItem(obj);
}

} // namespace Qorv::ZIVIDA
