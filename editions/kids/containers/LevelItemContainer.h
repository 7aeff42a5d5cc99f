#pragma once

#include "editions/kids/ItemLevelBase.h"
#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/components/SceneBehaviourBase.h"
#include "editions/kids/ListRandomizer.h"
#include "editions/kids/drag/IInteractableElem.h"
#include "editions/kids/drag/IUIContainer.h"
#include "editions/kids/drag/TypedItem.h"
#include "editions/kids/drag/TypedItemPlural.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Qorv {
class ObjectTemplate;
}

namespace Qorv::ZIVIDA {

/// What the level item containers share: they create the items of a level from a template,
/// lay them out, take them away when they are used, bring the next ones and report the victory
/// to the level panel once nothing is left: 1.5 s later when the items leave at their right drop
/// (removeItemsImmediately, their final move still runs), at once otherwise. Nothing is pooled.
///
/// Designer fields: "level", "cellHeight" (300), "showCellCount" (3), "creationPos",
/// "removeItemsImmediately" (true), "victoryDelay" (1.5).
class LevelItemContainer : public SceneBehaviourBase, public ISubscriber, public IUIContainer {
public:
    Engine::Ref<ItemLevelBase> level;
    float cellHeight = 300.0f;
    int showCellCount = 3;
    Engine::Ref<Engine::SceneObject> creationPos;
    bool removeItemsImmediately = true;
    float victoryDelay = 1.5f;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, level);
        QORV_FIELD(v, cellHeight);
        QORV_FIELD(v, showCellCount);
        QORV_FIELD(v, creationPos);
        QORV_FIELD(v, removeItemsImmediately);
        QORV_FIELD(v, victoryDelay);
    }

    /// "[UIVerticalQueue] " + the object's name, for every container.
    std::string Description() const override;
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    /// Reads Movement and DragEvent and does nothing with them.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// The world position of creationPos, or the origin.
    glm::vec3 CreationPos() const;
    /// The items shown now, in layout order.
    std::vector<IInteractableElem*> Items() const;
    /// The first shown item of that kind: its object and recorded base scale (1 when none).
    bool GetItemTransf(ItemTypes type, Engine::SceneObject*& res, float& scale) const;
    /// The same for its holder.
    bool GetContainerTransf(ItemTypes type, Engine::SceneObject*& res, float& scale) const;
    /// How many times Victory was called.
    int Victories() const { return victories; }
    float FullHeight() const { return fullHeight; }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

    /// An instance of the template at CreationPos, its draggable told removeItemsImmediately; its
    /// interactable element, or nullptr ("#Item is null" when logNull).
    IInteractableElem* MakeItem(bool logNull);
    /// Fills an element from a record under this container at CreationPos.
    void FillItem(IInteractableElem* elem, const TypedItem& record);
    void FillPlural(IInteractableElem* elem, const TypedItemPlural& record);
    void Remember(IInteractableElem* elem, bool recordScales);
    /// Takes obj out of the shown items; false when it was not shown.
    bool Forget(IInteractableElem* obj);
    void DestroyHolder(IInteractableElem* obj);
    /// Items slide along direction, spread evenly over fullHeight, centred, the first at +.
    void SpreadAlong(glm::vec3 direction);
    /// The victory call, after the delay when items leave at their drop.
    void StartVictory();

    std::vector<Engine::Ref<IInteractableElem>> items;
    std::vector<float> baseScale;
    std::vector<float> baseContainerScale;
    Engine::Ref<ObjectTemplate> itemTemplate;
    float fullHeight = -1.0f;
    ListRandomizer itemRandomiser;
    bool victoryStarted = false;

private:
    bool FindOfKind(ItemTypes type, bool holder, Engine::SceneObject*& res, float& scale) const;
    static Engine::Routine VictoryRoutine(Engine::Ref<LevelItemContainer> self, float seconds);
    void CallVictory();
    int victories = 0;
};

} // namespace Qorv::ZIVIDA
