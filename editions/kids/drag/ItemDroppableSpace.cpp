/*
 * Connects a drop space to the drag service, to the items tested against it and to its level. A
 * click or release goes out through the parameterless OnDropObject, while the overloads that take
 * an item let that item check itself against the space. StartFinalMove and HideItem pass an item
 * on to the level, so SetLevel or one of the SetPicture overloads has to supply that level first.
 * EndFinalMove closes the sequence by showing parts, running a reaction and counting the trigger.
 */
#include "editions/kids/drag/ItemDroppableSpace.h"

#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "editions/kids/ItemLevelBase.h"
#include "editions/kids/drag/DragAndDropControllerZivida.h"
#include "editions/kids/drag/ItemDraggable.h"
#include "editions/kids/drag/KidsTransforms.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "editions/kids/drag/BaseDropReaction.h"
#include "editions/kids/drag/IDragAndDropController.h"

namespace Qorv::UI {

ZIVIDA::ItemLevelBase* ItemDroppableSpace::Level() const { return level.Get(); }
void ItemDroppableSpace::SetLevel(ZIVIDA::ItemLevelBase* value) { level.Reset(value); }

Engine::SceneObject* ItemDroppableSpace::Collector() const {
    if (Engine::SceneObject* at = collectPosition.Get()) return at;
    return Owner();
}

Engine::SceneObject* ItemDroppableSpace::GetTargetForItem(const std::string& itemName) const {
    for (const auto& target : itemTargets)
        if (Engine::SceneObject* object = target.Get(); object && object->Name() == itemName) return object;
    return nullptr;
}

// The parts are hidden here so that EndFinalMove(itemName) can reveal the matching ones later;
// empty references are skipped.
void ItemDroppableSpace::OnStarted() {
    for (const auto& part : correctParts)
        if (Engine::SceneObject* object = part.Get()) object->SetActive(false);
}

void ItemDroppableSpace::OnPointerClick(int) {
    Engine::Log::Info("OnPointerClick ");
    OnDropObject();
}

void ItemDroppableSpace::OnDropObject() {
    if (ZIVIDA::IDragAndDropController* service = ZIVIDA::DragAndDropControllerZivida::Find()) service->DropObject(this);
}

void ItemDroppableSpace::OnClick() { OnDropObject(); }

void ItemDroppableSpace::OnDropObject(ZIVIDA::IDraggableObject* draggableObject) {
    if (auto* item = dynamic_cast<ItemDraggable*>(draggableObject)) item->OnDropCheck(this);
}

// Null or an object of another class counts as a refused move; the result is true only when the
// item's own check accepts this space.
bool ItemDroppableSpace::OnMoveObject(ZIVIDA::IDraggableObject* draggableObject) {
    auto* item = dynamic_cast<ItemDraggable*>(draggableObject);
    return item && item->OnMoveCheck(this);
}

void ItemDroppableSpace::StartFinalMove(ZIVIDA::IDraggableObject* item) {
    ZIVIDA::ItemLevelBase* panel = level.Get();
    if (!panel) {
        Engine::Log::Error("Level for droppable space is null", this);
        return;
    }
    panel->StartFinalMove(item);
}

void ItemDroppableSpace::HideItem(ZIVIDA::IDraggableObject* item) {
    if (ZIVIDA::ItemLevelBase* panel = level.Get()) panel->HideDraggable(item);
}

void ItemDroppableSpace::EndFinalMove(const std::string& itemName) {
    // Names need not be unique: every part with this name is shown, and before the reaction runs.
    for (const auto& part : correctParts)
        if (Engine::SceneObject* object = part.Get(); object && object->Name() == itemName) object->SetActive(true);
    EndFinalMove();
}

void ItemDroppableSpace::EndFinalMove() {
    ZIVIDA::BaseDropReaction* reaction = nullptr;
    // The cast result is stored on each pass, so a holder without a reaction leaves null here and
    // the fallback below still runs.
    if (Engine::SceneObject* holder = dropReaction.Get())
        for (Engine::Component* component : holder->Components())
            if ((reaction = dynamic_cast<ZIVIDA::BaseDropReaction*>(component))) break;
    if (!reaction) {
        // Without a designer reaction the first one on the space's own object, found once.
        if (!reactionComponent && Owner())
            for (Engine::Component* component : Owner()->Components())
                if (dynamic_cast<ZIVIDA::BaseDropReaction*>(component)) {
                    reactionComponent.Reset(component);
                    break;
                }
        // The cache holds a plain component, so the reaction type is recovered by a cast on each
        // call; an empty cache gives null.
        reaction = dynamic_cast<ZIVIDA::BaseDropReaction*>(reactionComponent.Get());
    }
    if (reaction) {
        reaction->SetDroppable(this);
        reaction->Reaction();
    }
    if (animator) ++getItemTriggers;
}

void ItemDroppableSpace::SetPicture(ZIVIDA::ItemLevelBase* panel, int, const ZIVIDA::TypedItem& item,
                                    Engine::SceneObject* parent) {
    level.Reset(panel);
    objType = item.type;
    ZIVIDA::LoadSprite(ResourcesLoader(), image.Get(), item.bg);
    // The layer is added to the current order, so repeated calls add up: from 10 with layer 2, the
    // first call gives 12 and the second 14.
    if (Engine::UI::Canvas* own = canvas.Get()) own->SetSortingOrder(own->SortingOrder() + item.layer);
    if (!parent) return;
    if (Engine::UI::Toggle* own = toggle.Get())
        if (auto* group = parent->GetComponent<Engine::UI::ToggleGroup>()) own->SetGroup(group);
    if (Engine::SceneObject* holder = container.Get()) {
        // Scale and position are local values, so they are set after the new parent is in place.
        holder->SetParent(parent);
        holder->SetLocalScale(glm::vec3(1.0f));
        holder->SetLocalPosition(glm::vec3(0.0f));
        if (auto* rect = Engine::UI::RectTransform::Of(holder)) rect->SetSizeDelta({item.startSize, item.startSize});
    }
}

// Takes only the picture path and the kind from the record; its layer and start size are not
// applied.
void ItemDroppableSpace::SetPicture(ZIVIDA::ItemLevelBase* panel, const ZIVIDA::TypedItem& item) {
    SetPicture(panel, item.bg, item.type);
}

void ItemDroppableSpace::SetPicture(ZIVIDA::ItemLevelBase* panel, const std::string& icon, ItemTypes type) {
    level.Reset(panel);
    objType = type;
    if (Engine::UI::Image* picture = image.Get()) {
        ZIVIDA::LoadSprite(ResourcesLoader(), picture, icon);
        picture->Owner()->SetActive(true);
        // Only alpha changes, so a tint already set on the picture survives.
        Engine::UI::Color opaque = picture->GetColor();
        opaque.a = 1.0f;
        picture->SetColor(opaque);
    }
    if (Owner()) Owner()->SetLocalScale(glm::vec3(1.0f));
}

// ---- the move space ----

// ---- the colour-sorting reaction ----

} // namespace Qorv::UI
