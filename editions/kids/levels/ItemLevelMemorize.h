#pragma once

#include "core/types/UIItemType.h"
#include "editions/kids/ItemLevel.h"
#include "editions/kids/ListRandomizer.h"
#include "editions/kids/hints/IHintMemoryCell.h"
#include "editions/kids/LoadingItem.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "ui/UIBase.h"
#include "ui/items/IUIItem.h"
#include "editions/kids/levels/LevelObjectMemorize.h"
#include "editions/kids/DataLocation.h"
#include "editions/kids/LevelObjectBase.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Qorv::UI {
class HiddenItem;
} // namespace Qorv::UI

namespace Qorv::ZIVIDA {

/// One free slot of the row of found treasures: its picture and its place in the UI root's frame.
struct FoundedItem {
    Engine::Ref<Engine::UI::Image> image;
    glm::vec3 position{0.0f};
    Engine::Ref<Engine::SceneObject> rect;
};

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
