#pragma once

#include "editions/kids/ItemLevel.h"
#include "editions/kids/ListRandomizer.h"
#include "editions/kids/colour/ItemSelectable.h"
#include "editions/kids/containers/LevelItemContainer.h"
#include "editions/kids/drag/ItemDraggable.h"
#include "editions/kids/drag/ItemDroppableSpace.h"
#include "editions/kids/levels/ReadLevelAsset.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <set>
#include <string>
#include <vector>

namespace Qorv {
class ObjectTemplate;
}

namespace Qorv::ZIVIDA {

/// What the sorting panels share: their drop spaces, the item template named by the asset, and
/// the checks of the asset made before anything is dealt. A bad asset (no set, a set of another
/// size than the first, a missing template, an item of a kind no space takes) is reported with
/// its file and record and the level does not start: nothing is dealt.
///
/// Designer field after ItemLevel's: "droppableObjects" (the drop spaces, in designer order).
class SortingLevelBase : public ItemLevel {
public:
    std::vector<Engine::Ref<UI::ItemDroppableSpace>> droppableObjects;

    void DeclareFields(Engine::FieldVisitor& v) {
        ItemLevel::DeclareFields(v);
        QORV_FIELD(v, droppableObjects);
    }

    /// The loaded item template, or nullptr.
    ObjectTemplate* ItemTemplate() const { return itemTemplate.Get(); }
    /// Whether the asset passed its checks and the items were handed to the container.
    bool Started() const { return started; }
    /// Destroys the draggables of items, then the panel's object.
    void DestroySelf() override;

protected:
    /// Every drop space's level becomes this panel.
    void BindSpaces();
    /// Loads the template at path into itemTemplate; false (reported) when there is none.
    bool LoadTemplate(const std::string& path, const std::string& file);
    /// Every kind among the records has a space of its kind; false (reported) for the first that has none.
    template <class Item>
    bool CheckKinds(const std::vector<Item>& records, const std::string& field, const std::string& file);
    /// The template loads, the sets have one size and every item a space of its kind.
    template <class Set>
    bool CheckSetAsset(const std::string& templatePath, const std::vector<Set>& sets, const std::string& file);
    /// With a container the level starts; without, an error line.
    bool HasContainer(const void* container);
    std::string Who() const;

    Engine::Ref<ObjectTemplate> itemTemplate;
    std::vector<Engine::Ref<UI::ItemDraggable>> items;
    bool started = false;
};

} // namespace Qorv::ZIVIDA
