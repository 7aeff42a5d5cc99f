/*
 * Holds the steps from which the concrete containers build their behaviour. MakeItem creates an
 * item from the template, FillItem or FillPlural gives it its record with this container as its
 * owner, Remember lists it and Forget takes it off the list when it leaves. The list holds handles
 * that can expire, so dead entries are skipped or erased. StartVictory lets one report through
 * until victoryStarted is cleared.
 */
#include "editions/kids/containers/LevelItemContainer.h"

#include "content/ObjectTemplate.h"
#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "editions/kids/ItemLevelBase.h"
#include "editions/kids/drag/ItemDraggable.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "editions/kids/drag/KidsTransforms.h"
#include "editions/kids/drag/TypedItemPlural.h"
#include "editions/kids/drag/IInteractableElem.h"

#include <algorithm>

namespace Qorv::ZIVIDA {

std::string LevelItemContainer::Description() const { return "[UIVerticalQueue] " + Name(); }

void LevelItemContainer::SetDescription(const std::string& value) {
    if (Engine::SceneObject* object = Owner()) object->SetName(value);
}

void LevelItemContainer::OnStarted() { ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this); }

void LevelItemContainer::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this); }

void LevelItemContainer::Reaction(Qorv::Message, const MessageParameters&) {}

glm::vec3 LevelItemContainer::CreationPos() const {
    Engine::SceneObject* at = creationPos.Get();
    return at ? at->Position() : glm::vec3(0.0f);
}

std::vector<IInteractableElem*> LevelItemContainer::Items() const {
    std::vector<IInteractableElem*> out;
    // Destroyed items are left out, so an index in the result can differ from the index in items.
    for (const auto& ref : items)
        if (IInteractableElem* elem = ref.Get()) out.push_back(elem);
    return out;
}

// Serves both public lookups: holder chooses the object returned and the scale list that goes with
// it. An item remembered without scales gets 1, and a failed search sets res to nullptr and scale
// to 1, so the outputs are set either way.
bool LevelItemContainer::FindOfKind(ItemTypes type, bool holder, Engine::SceneObject*& res, float& scale) const {
    const std::vector<float>& scales = holder ? baseContainerScale : baseScale;
    for (size_t i = 0; i < items.size(); ++i) {
        IInteractableElem* elem = items[i].Get();
        if (!elem || elem->ObjectType() != type) continue;
        res = holder ? elem->Container() : elem->Transf();
        scale = i < scales.size() ? scales[i] : 1.0f;
        return true;
    }
    res = nullptr;
    scale = 1.0f;
    return false;
}

bool LevelItemContainer::GetItemTransf(ItemTypes type, Engine::SceneObject*& res, float& scale) const {
    return FindOfKind(type, false, res, scale);
}

bool LevelItemContainer::GetContainerTransf(ItemTypes type, Engine::SceneObject*& res, float& scale) const {
    return FindOfKind(type, true, res, scale);
}

IInteractableElem* LevelItemContainer::MakeItem(bool logNull) {
    ObjectTemplate* found = itemTemplate.Get();
    Engine::World* world = GetWorld();
    if (!found || !world) return nullptr;
    Engine::SceneObject* made = found->Instantiate(*world, Owner());
    if (!made) return nullptr;
    // The new rectangles take their layout now, so the places the item is given next (its
    // creation point, its parts' own places) move them instead of being laid over.
    Engine::UI::CanvasSystem::Of(*world).ResolveLayout();
    made->SetPosition(CreationPos());
    // Each draggable learns the container's removal mode before it is filled or dragged.
    for (auto* draggable : made->GetComponentsInChildren<UI::ItemDraggable>(true))
        draggable->removeImmediately = removeItemsImmediately;
    IInteractableElem* elem = nullptr;
    // The element is looked for by interface, first on the instance's own object and then among
    // its children, so one on the root wins.
    for (Engine::Component* component : made->Components())
        if ((elem = dynamic_cast<IInteractableElem*>(component))) break;
    if (!elem)
        for (auto* component : made->GetComponentsInChildren<Engine::Component>(true))
            if ((elem = dynamic_cast<IInteractableElem*>(component))) break;
    if (!elem && logNull) Engine::Log::Error("#Item is null", this);
    return elem;
}

void LevelItemContainer::FillItem(IInteractableElem* elem, const TypedItem& record) {
    elem->SetData(this, -1, record, Owner(), CreationPos());
}

void LevelItemContainer::FillPlural(IInteractableElem* elem, const TypedItemPlural& record) {
    // The set's plural record has its own SetData on ItemDraggable, which the interface pointer
    // cannot be relied on to reach, hence the cast; other elements take the record through the
    // interface.
    if (auto* draggable = dynamic_cast<UI::ItemDraggable*>(elem)) draggable->SetData(this, -1, record, Owner(), CreationPos());
    else elem->SetData(this, -1, record, Owner(), CreationPos());
}

void LevelItemContainer::Remember(IInteractableElem* elem, bool recordScales) {
    // Call this after the item is filled if scales are recorded: SetData may change them, and the
    // values read here are those the lookups return later.
    items.emplace_back(elem);
    if (!recordScales) return;
    Engine::SceneObject* own = elem->Transf();
    Engine::SceneObject* holder = elem->Container();
    baseScale.push_back(own ? own->LocalScale().x : 1.0f);
    baseContainerScale.push_back(holder ? holder->LocalScale().x : 1.0f);
}

bool LevelItemContainer::Forget(IInteractableElem* obj) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].Get() != obj) continue;
        items.erase(items.begin() + static_cast<long>(i));
        // The scales at the same index go too, so the items behind it still match theirs. The size
        // checks cover items remembered without scales.
        if (i < baseScale.size()) baseScale.erase(baseScale.begin() + static_cast<long>(i));
        if (i < baseContainerScale.size()) baseContainerScale.erase(baseContainerScale.begin() + static_cast<long>(i));
        return true;
    }
    return false;
}

void LevelItemContainer::DestroyHolder(IInteractableElem* obj) {
    Engine::SceneObject* holder = obj ? obj->Container() : nullptr;
    // A holder already on its way out is left alone, as when the removal was started by the item's
    // own destruction.
    if (holder && GetWorld() && !holder->IsDestroying()) GetWorld()->Destroy(holder);
}

void LevelItemContainer::SpreadAlong(glm::vec3 direction) {
    // Expired handles (items destroyed meanwhile) are not laid out.
    std::erase_if(items, [](const Engine::Ref<IInteractableElem>& ref) { return !ref; });
    // Also keeps the division below from dividing by zero.
    if (items.empty()) return;
    // The total height stays fixed while the cells grow as items leave. With fullHeight 900, three
    // items get cells of 300 and go to 300, 0 and -300 along direction; two get cells of 450 and
    // go to 225 and -225. The new value replaces the designer's cellHeight.
    cellHeight = fullHeight / static_cast<float>(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        items[i]->SlideStart(direction * (fullHeight / 2.0f - (static_cast<float>(i) + 0.5f) * cellHeight));
}

void LevelItemContainer::StartVictory() {
    // Several paths may find the container empty, but the panel must hear of one victory per Init.
    if (victoryStarted) return;
    victoryStarted = true;
    if (!removeItemsImmediately) {
        CallVictory();
        return;
    }
    // The last item is still making its final move, so the report waits victoryDelay seconds; the
    // flag is already set and blocks a second routine.
    StartRoutine(VictoryRoutine(Engine::Ref<LevelItemContainer>(this), victoryDelay));
}

void LevelItemContainer::CallVictory() {
    // Counted even when the panel is gone.
    ++victories;
    if (ItemLevelBase* panel = level.Get()) panel->Victory();
}

// Static and given a handle, because the container may be destroyed during the wait; the routine
// then ends without a report.
Engine::Routine LevelItemContainer::VictoryRoutine(Engine::Ref<LevelItemContainer> self, float seconds) {
    co_await Engine::WaitSeconds{seconds};
    if (LevelItemContainer* me = self.Get()) me->CallVictory();
}

// ---- the vertical queue ----

// ---- the set containers ----

// ---- the random-position set container ----

// ---- the custom container ----

} // namespace Qorv::ZIVIDA
