#pragma once

#include "core/bus/ISubscriber.h"
#include "editions/kids/ItemLevel.h"
#include "editions/kids/ListRandomizer.h"
#include "editions/kids/drag/IDraggableObject.h"
#include "editions/kids/drag/IInteractableElem.h"
#include "editions/kids/drag/IUIContainer.h"
#include "editions/kids/drag/ItemDraggable.h"
#include "editions/kids/drag/ItemDroppableSpace.h"
#include "editions/kids/drag/TypedItem.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/UIBase.h"
#include "editions/kids/levels/ItemsSwitcher.h"
#include "editions/kids/levels/PuzzleSet.h"
#include "editions/kids/DataLocation.h"
#include "editions/kids/LevelObjectBase.h"
#include "editions/kids/levels/ReadLevelAsset.h"

#include <glm/glm.hpp>
#include <set>
#include <string>
#include <vector>

namespace Qorv {
class ObjectTemplate;
}

namespace Qorv::ZIVIDA {

/// The puzzle level: one picture at a time, drawn at random from those left. Its holes grow in
/// (0.5 s), up to four of its pieces fly from their spawns to their slots (0.5 s), and the child
/// drags each piece into its hole. Each piece counts once, whichever notice it sends (its removal
/// from the panel or the end of its flight into the hole). A complete picture turns to its
/// finished look, waits 3 s, slides by slideOffset over 1 s, and 1 s later the next comes in; the
/// last complete picture wins the level at once. While a piece is carried no other loose piece
/// takes the pointer.
///
/// Refused at load (an error line, nothing dealt): no picture, a picture with more than four
/// pieces or holes, fewer spawns than slots.
///
/// Designer fields after ItemLevel's: "partsPositions", "partsSpawns", "puzzleSets",
/// "slideOffset" ((20, 0, 0)).
class ItemLevelPuzzle : public ItemLevel, public IUIContainer {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> partsPositions;
    std::vector<Engine::Ref<Engine::SceneObject>> partsSpawns;
    std::vector<Engine::Ref<UI::PuzzleSet>> puzzleSets;
    /// How far a complete picture slides aside, in world units.
    glm::vec3 slideOffset{20.0f, 0.0f, 0.0f};

    ItemLevelPuzzle() { levelType = LevelType::Puzzle; }
    void DeclareFields(Engine::FieldVisitor& v) {
        ItemLevel::DeclareFields(v);
        QORV_FIELD(v, partsPositions);
        QORV_FIELD(v, partsSpawns);
        QORV_FIELD(v, puzzleSets);
        QORV_FIELD(v, slideOffset);
    }

    LevelType LvlType() const override { return LevelType::Puzzle; }
    void InitLevel(LevelObjectBase* obj, DataLocation* location) override;
    /// A piece left the panel: its holder is destroyed and the piece counts as placed.
    void RemoveItem(IInteractableElem* elem) override;
    /// A piece's flight into its hole ended: it counts as placed.
    void HideDraggable(IDraggableObject* draggable) override;
    /// The pointer: loose pieces of the picture take it only while nothing is carried.
    void OnSetDraggable(IDraggableObject* draggable);
    /// Ends the drag service subscription, then destroys the panel.
    void DestroySelf() override;

    UI::PuzzleSet* CurrentPuzzleSet() const { return currentPuzzleSet.Get(); }
    int ItemsCount() const { return itemsCount; }
    ObjectTemplate* ItemTemplate() const { return itemTemplate.Get(); }
    bool Started() const { return started; }

protected:
    void OnDestroyed() override;

private:
    bool CheckSets(const std::string& file);
    void InitSet();
    void RandomizeItemPositions();
    void CountPlaced(IDraggableObject* piece);
    void TryNextSet();
    void Unsubscribe();
    static Engine::Routine NextSetDelay(Engine::Ref<ItemLevelPuzzle> self);

    Engine::Ref<UI::PuzzleSet> currentPuzzleSet;
    Engine::Ref<ObjectTemplate> itemTemplate;
    ListRandomizer itemRandomiser{0};
    int itemsCount = 0;
    std::set<const void*> placed;
    Engine::Connection dragConnection;
    bool subscribed = false;
    bool started = false;
};

} // namespace Qorv::ZIVIDA
