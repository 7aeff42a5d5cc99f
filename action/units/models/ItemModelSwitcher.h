#pragma once

#include "action/units/models/ModelSwitcher.h"
#include "data/contracts/CustomizeType.h"

#include <map>
#include <string>

namespace Qorv {

class ItemPoint;
class ModelItem;

/// The equipment of a unit: one item a kind (helmet, vest, ...), shown by the item point of that
/// kind, whose skin takes the item's mesh and main texture and is bound by bone names to the
/// skeleton under the switcher's root. The kind comes from the first WeaponSlot of the message;
/// a slot that is not equipment (Primary, ...) gives null and changes nothing. A new item of a
/// kind replaces the one shown before.
class ItemModelSwitcher : public ModelSwitcher {
public:
    IModel* SetModel(const MessageParameters& parameters) override;
    /// The item under the point of its kind, its skin's root bone the point's; with no point of
    /// that kind the error "<name> ItemPoint '<kind>' was not found!" and nothing is kept.
    Model* InstantiateModel(const ObjectTemplate& modelTemplate) override;
    using ModelSwitcher::InstantiateModel;

    /// The item shown for a kind, or nullptr.
    ModelItem* Item(CustomizeType type) const;
    /// The item point of a kind, or nullptr.
    ItemPoint* Point(CustomizeType type);

private:
    void FindPoints();
    Engine::SceneObject* Bone(const std::string& name);

    std::map<CustomizeType, Engine::Ref<ItemPoint>> points;
    bool pointsFound = false;
    std::map<CustomizeType, Engine::Ref<ModelItem>> itemsByType;
    std::map<std::string, Engine::Ref<Engine::SceneObject>> bonesByName;
};

} // namespace Qorv
