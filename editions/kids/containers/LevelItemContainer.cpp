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
    for (const auto& ref : items)
        if (IInteractableElem* elem = ref.Get()) out.push_back(elem);
    return out;
}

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
    for (auto* draggable : made->GetComponentsInChildren<UI::ItemDraggable>(true))
        draggable->removeImmediately = removeItemsImmediately;
    IInteractableElem* elem = nullptr;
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
    if (auto* draggable = dynamic_cast<UI::ItemDraggable*>(elem)) draggable->SetData(this, -1, record, Owner(), CreationPos());
    else elem->SetData(this, -1, record, Owner(), CreationPos());
}

void LevelItemContainer::Remember(IInteractableElem* elem, bool recordScales) {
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
        if (i < baseScale.size()) baseScale.erase(baseScale.begin() + static_cast<long>(i));
        if (i < baseContainerScale.size()) baseContainerScale.erase(baseContainerScale.begin() + static_cast<long>(i));
        return true;
    }
    return false;
}

void LevelItemContainer::DestroyHolder(IInteractableElem* obj) {
    Engine::SceneObject* holder = obj ? obj->Container() : nullptr;
    if (holder && GetWorld() && !holder->IsDestroying()) GetWorld()->Destroy(holder);
}

void LevelItemContainer::SpreadAlong(glm::vec3 direction) {
    // Expired handles (items destroyed meanwhile) are not laid out.
    std::erase_if(items, [](const Engine::Ref<IInteractableElem>& ref) { return !ref; });
    if (items.empty()) return;
    cellHeight = fullHeight / static_cast<float>(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        items[i]->SlideStart(direction * (fullHeight / 2.0f - (static_cast<float>(i) + 0.5f) * cellHeight));
}

void LevelItemContainer::StartVictory() {
    if (victoryStarted) return;
    victoryStarted = true;
    if (!removeItemsImmediately) {
        CallVictory();
        return;
    }
    StartRoutine(VictoryRoutine(Engine::Ref<LevelItemContainer>(this), victoryDelay));
}

void LevelItemContainer::CallVictory() {
    ++victories;
    if (ItemLevelBase* panel = level.Get()) panel->Victory();
}

Engine::Routine LevelItemContainer::VictoryRoutine(Engine::Ref<LevelItemContainer> self, float seconds) {
    co_await Engine::WaitSeconds{seconds};
    if (LevelItemContainer* me = self.Get()) me->CallVictory();
}

// ---- the vertical queue ----

void UIVerticalQueue::Init(ItemLevelBase* panel, const std::vector<TypedItem>& records, ObjectTemplate* itemTemplateValue) {
    level.Reset(panel);
    typedItems = records;
    positions.clear();
    for (int i = 0; i < showCellCount; ++i)
        positions.push_back((Owner() ? Owner()->Position() : glm::vec3(0.0f)) +
                            glm::vec3(0.0f, 1.0f, 0.0f) * cellHeight * static_cast<float>(i));
    itemRandomiser = ListRandomizer(static_cast<int>(typedItems.size()));
    itemTemplate.Reset(itemTemplateValue);
    fullHeight = cellHeight * static_cast<float>(showCellCount);
    victoryStarted = false;
    Fill();
}

void UIVerticalQueue::Fill() {
    for (int i = 0; i < showCellCount; ++i) AddItem();
}

void UIVerticalQueue::AddItem() {
    if (itemRandomiser.IsEmpty()) return;
    IInteractableElem* elem = MakeItem(true);
    if (!elem) return;
    const TypedItem& record = typedItems[static_cast<size_t>(itemRandomiser.PopRandom())];
    FillItem(elem, record);
    Remember(elem, true);
    UpdateElementsPos();
}

void UIVerticalQueue::UpdateElementsPos() { SpreadAlong(glm::vec3(0.0f, 1.0f, 0.0f)); }

void UIVerticalQueue::RemoveItem(IInteractableElem* obj) {
    if (!Forget(obj)) return;
    DestroyHolder(obj);
    AddItem();
    UpdateElementsPos();
    std::erase_if(items, [](const Engine::Ref<IInteractableElem>& ref) { return !ref; });
    if (items.empty()) StartVictory();
    else items.front()->Select();
}

void UIVerticalQueue::OnStarted() {
    LevelItemContainer::OnStarted();
    StartRoutine(SelectFirst(Engine::Ref<UIVerticalQueue>(this)));
}

Engine::Routine UIVerticalQueue::SelectFirst(Engine::Ref<UIVerticalQueue> self) {
    co_await Engine::EndOfFrame{};
    UIVerticalQueue* me = self.Get();
    if (!me) co_return;
    for (const auto& ref : me->items)
        if (IInteractableElem* first = ref.Get()) {
            first->Select();
            break;
        }
}

// ---- the set containers ----

void SetContainerBase::Begin(ItemLevelBase* panel, ObjectTemplate* itemTemplateValue, size_t setCount, size_t firstSize) {
    setRandomiser = ListRandomizer(static_cast<int>(setCount));
    level.Reset(panel);
    victoryStarted = false;
    if (setCount == 0) return;
    showCellCount = static_cast<int>(firstSize);
    itemRandomiser = ListRandomizer(showCellCount);
    itemTemplate.Reset(itemTemplateValue);
    fullHeight = cellHeight * static_cast<float>(showCellCount);
    GetSet();
}

void SetContainerBase::Init(ItemLevelBase* panel, const std::vector<ItemsSet>& value, ObjectTemplate* itemTemplateValue) {
    sets = value;
    pluralSets.clear();
    Begin(panel, itemTemplateValue, sets.size(), sets.empty() ? 0 : sets.front().items.size());
}

void SetContainerBase::Init(ItemLevelBase* panel, const std::vector<ItemsPluralSet>& value,
                            ObjectTemplate* itemTemplateValue) {
    sets.clear();
    pluralSets = value;
    Begin(panel, itemTemplateValue, pluralSets.size(), pluralSets.empty() ? 0 : pluralSets.front().items.size());
}

void SetContainerBase::GetSet() {
    if (setRandomiser.IsEmpty()) {
        StartVictory();
        return;
    }
    itemRandomiser.Reset();
    const size_t drawn = static_cast<size_t>(setRandomiser.PopRandom());
    const bool plural = sets.empty();
    const size_t count = plural ? pluralSets[drawn].items.size() : sets[drawn].items.size();
    for (size_t i = 0; i < count; ++i) {
        // The item pool is sized by the first set; the assets are checked to hold sets of one size.
        size_t pick = i;
        if (RandomOrder()) {
            const int index = itemRandomiser.PopRandom();
            pick = index < 0 ? i : static_cast<size_t>(index);
        }
        if (pick >= count) continue;
        IInteractableElem* elem = MakeItem(false);
        if (!elem) continue;
        if (plural) FillPlural(elem, pluralSets[drawn].items[pick]);
        else FillItem(elem, sets[drawn].items[pick]);
        Remember(elem, false);
    }
    Layout();
}

void SetContainerBase::RemoveItem(IInteractableElem* obj) {
    if (!Forget(obj)) return;
    std::erase_if(items, [](const Engine::Ref<IInteractableElem>& ref) { return !ref; });
    // The next set comes before the last item's holder goes.
    if (items.empty()) GetSet();
    DestroyHolder(obj);
    if (RelayoutOnRemove()) Layout();
}

// ---- the random-position set container ----

namespace {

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
    elem->SlideStart(ToLocal(holder ? holder->Parent() : nullptr, world));
}

} // namespace

void UIRandomPosSetContainer::Layout() {
    std::erase_if(items, [](const Engine::Ref<IInteractableElem>& ref) { return !ref; });
    for (size_t i = 0; i < items.size(); ++i) {
        IInteractableElem* elem = items[i].Get();
        Engine::UI::Image* picture = elem->Image();
        Engine::Log::Info("Update " + (picture ? picture->GetSprite().path : std::string()), this);
        Engine::SceneObject* at = i < positions.size() ? positions[i].Get() : nullptr;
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

// ---- the custom container ----

void UICustomContainer::Init(ItemLevelBase* panel, const std::vector<ItemsSet>&, ObjectTemplate*) {
    level.Reset(panel);
    victoryStarted = false;
    itemsSets.clear();
    if (!itemsObjSets.empty() && !itemsObjSets.front().empty()) {
        for (const auto& list : itemsObjSets) {
            std::vector<Engine::Ref<IInteractableElem>> set;
            for (const auto& object : list) {
                if (IInteractableElem* elem = ElementOf(object.Get())) set.emplace_back(elem);
                if (Engine::SceneObject* o = object.Get()) o->SetActive(false);
            }
            itemsSets.push_back(std::move(set));
        }
    } else {
        useSets = false;
        items.clear();
        for (const auto& object : itemsObj)
            if (IInteractableElem* elem = ElementOf(object.Get())) items.emplace_back(elem);
        itemsSets.push_back(items);
    }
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
    itemsSets[drawn].erase(std::remove_if(itemsSets[drawn].begin(), itemsSets[drawn].end(),
                                          [](const Engine::Ref<IInteractableElem>& ref) { return !ref; }),
                           itemsSets[drawn].end());
    itemRandomiser.Reset(static_cast<int>(itemsSets[drawn].size()));
    items = itemsSets[drawn];
    for (const auto& ref : items) {
        IInteractableElem* elem = ref.Get();
        if (!elem) continue;
        if (Engine::SceneObject* holder = elem->Container()) holder->SetActive(true);
        if (Engine::SceneObject* own = elem->Transf()) own->SetActive(true);
        const int place = itemRandomiser.PopRandom();
        Engine::SceneObject* at = place >= 0 && static_cast<size_t>(place) < positions.size() ? positions[place].Get() : nullptr;
        if (!at) {
            Engine::Log::Error(Description() + ": no position " + std::to_string(place) + " for an item of the set", this);
            continue;
        }
        SlideToWorld(elem, at->Position());
    }
}

void UICustomContainer::RemoveItem(IInteractableElem* obj) {
    Engine::Log::Info("RemoveItem", this);
    if (!Forget(obj)) return;
    std::erase_if(items, [](const Engine::Ref<IInteractableElem>& ref) { return !ref; });
    if (items.empty()) TakeSet();
    DestroyHolder(obj);
}

} // namespace Qorv::ZIVIDA
