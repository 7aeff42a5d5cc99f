#pragma once

#include "core/types/UIItemType.h"
#include "editions/kids/ItemLevel.h"
#include "editions/kids/ListRandomizer.h"
#include "editions/kids/hints/IHintMemoryCell.h"
#include "editions/kids/LoadingItem.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "ui/UIBase.h"
#include "ui/items/IUIItem.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Qorv::ZIVIDA {

class ItemLevelMemorize;

/// The memory level's asset: the grid's size, the cell template, the cover picture, the treasure
/// pictures and what an opened cell shows.
struct LevelObjectMemorize {
    LevelType type = LevelType::None;
    std::string windowPath;
    LoadingItem loadingItem;
    int height = 5;
    int width = 10;
    std::string hiddenObjectTemplate;
    std::string blind;
    std::vector<std::string> treasures;
    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, type);
        QORV_FIELD(v, windowPath);
        QORV_FIELD(v, loadingItem);
        QORV_FIELD(v, height);
        QORV_FIELD(v, width);
        QORV_FIELD(v, hiddenObjectTemplate);
        QORV_FIELD(v, blind);
        QORV_FIELD(v, treasures);
    }
};

/// One free slot of the row of found treasures: its picture and its place in the UI root's frame.
struct FoundedItem {
    Engine::Ref<Engine::UI::Image> image;
    glm::vec3 position{0.0f};
    Engine::Ref<Engine::SceneObject> rect;
};

} // namespace Qorv::ZIVIDA

namespace Qorv::UI {

/// One cell of the memory grid: open (its treasure, if any, shows) until Hide covers it; a tap
/// (Show, bound in the cell template) opens it again. An empty cell counts a mistake at every tap;
/// a treasure cell opens once, lifts its treasure above the grid and hands it to the panel.
///
/// Designer fields after UIBase's: "appear" (2), "usual" (2), "special" (2), "rect", "scaleTime"
/// (0.1), "treasure", "blind", "useHideAnimation" (false), "animatedItem", "effectId" (-1).
class HiddenItem : public UIBase, public IUIItem, public ZIVIDA::IHintMemoryCell {
public:
    int appear = 2;
    int usual = 2;
    int special = 2;
    Engine::Ref<Engine::SceneObject> rect;
    float scaleTime = 0.1f;
    Engine::Ref<Engine::UI::Image> treasure;
    Engine::Ref<Engine::UI::Image> blind;
    bool useHideAnimation = false;
    Engine::Ref<Engine::SceneObject> animatedItem;
    int effectId = -1;
    ZIVIDA::LoadingItem loading;
    std::string treasureId;
    bool empty = true;
    /// The cell has been opened by a tap (the hint hand passes over it).
    bool showed = false;

    // What the hint hand reads: whether the cell is open, and the cell itself.
    bool Showed() const override { return showed; }
    Engine::SceneObject* Transf() const override { return Owner(); }

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, appear);
        QORV_FIELD(v, usual);
        QORV_FIELD(v, special);
        QORV_FIELD(v, rect);
        QORV_FIELD(v, scaleTime);
        QORV_FIELD(v, treasure);
        QORV_FIELD(v, blind);
        QORV_FIELD(v, useHideAnimation);
        QORV_FIELD(v, animatedItem);
        QORV_FIELD(v, effectId);
    }

    // ---- IUIItem ----
    /// Reads, by type: the panel, whether the cell holds a treasure (bool), the cover's sprite path
    /// (first text), the LoadingItem, the cells' parent (an object) and the treasure's sprite path
    /// (second text).
    void Initialize(const MessageParameters& parameters) override;
    void Move(int) override {}
    void DestroySelf() override;
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    UIItemType ItemType() const override { return UIItemType::ItemHidden; }

    ZIVIDA::ItemLevelMemorize* Level() const { return level.Get(); }
    /// Covers the cell: treasure off, cover on with its grow-in (or the animated cover), the
    /// appear sound.
    void Hide();
    /// The cell's tap.
    void Show();
    /// The opened cell's object ("Animated" with the loading template), then the cover no longer
    /// draws or takes taps.
    void SetLoadingItem();
    bool Covered() const { return covered; }

private:
    Engine::Ref<ZIVIDA::ItemLevelMemorize> level;
    int id = 0;
    bool covered = false;
};

} // namespace Qorv::UI

namespace Qorv::ZIVIDA {

/// The memory level: a grid of cells, some holding treasures, shown for showTime, then covered
/// one cell after the other (coverInterval apart). A tapped treasure flies to the next free slot
/// of the found row in movingItemTime, where its small picture ("<sprite>_small") appears;
/// treasureCount finds win. Mistakes are counted by the empty cells.
///
/// A bad asset is refused before anything is built (an error line with the file): no cell
/// template, a grid smaller than treasureCount, no treasure picture, or fewer slot images under
/// foundRoot than treasures (the last finds would have nowhere to go).
///
/// Designer fields after ItemLevel's: "showTime" (3), "movingItemTime" (1), "treasureCount" (10),
/// "coverInterval" (0.05), "hiddenRoot", "foundRoot".
class ItemLevelMemorize : public ItemLevel, public UI::IUIItem {
public:
    float showTime = 3.0f;
    float movingItemTime = 1.0f;
    int treasureCount = 10;
    float coverInterval = 0.05f;
    Engine::Ref<Engine::SceneObject> hiddenRoot;
    Engine::Ref<Engine::SceneObject> foundRoot;

    ItemLevelMemorize() { levelType = LevelType::Memorize; }
    void DeclareFields(Engine::FieldVisitor& v) {
        ItemLevel::DeclareFields(v);
        QORV_FIELD(v, showTime);
        QORV_FIELD(v, movingItemTime);
        QORV_FIELD(v, treasureCount);
        QORV_FIELD(v, coverInterval);
        QORV_FIELD(v, hiddenRoot);
        QORV_FIELD(v, foundRoot);
    }

    LevelType LvlType() const override { return LevelType::Memorize; }
    void InitLevel(LevelObjectBase* obj, DataLocation* location) override;
    /// A treasure cell was opened: its treasure flies to the first free slot.
    void ItemClick(const std::string& id, Engine::SceneObject* item) override;
    void DestroySelf() override { ItemLevel::DestroySelf(); }

    // ---- IUIItem ----
    /// Re-parents the panel under the first object among the parameters.
    void Initialize(const MessageParameters& parameters) override;
    void Move(int) override {}
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    UIItemType ItemType() const override { return UIItemType::ItemMemorize; }

    /// Takes a cell out of items.
    void RemoveItem(UI::HiddenItem* cell);
    const std::vector<Engine::Ref<UI::HiddenItem>>& Items() const { return items; }
    const std::vector<FoundedItem>& FoundedItems() const { return foundedItems; }
    int Count() const { return count; }
    bool Started() const { return started; }

private:
    bool CheckAsset(const LevelObjectMemorize& asset, const std::string& file);
    void Fill(const LevelObjectMemorize& asset);
    static Engine::Routine CoverRoutine(Engine::Ref<ItemLevelMemorize> self);

    std::vector<Engine::Ref<UI::HiddenItem>> items;
    std::vector<FoundedItem> foundedItems;
    int count = 0;
    int id = 0;
    bool started = false;
};

} // namespace Qorv::ZIVIDA
