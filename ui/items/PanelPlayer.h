#pragma once

#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/items/IUIItem.h"

#include <map>
#include <string>
#include <vector>

namespace Qorv {
class DataResources;
}

namespace Qorv::UI {

/// The resource bar: one counter item per player resource it shows, made under resourcesRoot (its
/// own object when that is not set) with the item kind of the resource's designer record. It
/// shows its designer collection's default filter when it starts and again on SetPage [Main] or
/// [Base], and any filter a shop gives it with Set. Counters appear in filter order; counters left
/// out are hidden and kept for reuse, one per resource id for the bar's whole life.
///
/// Designer field: "resourcesRoot".
class PanelPlayer : public Engine::Behaviour, public ISubscriber {
public:
    Engine::Ref<Engine::SceneObject> resourcesRoot;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, resourcesRoot); }

    /// The last bar created, or nullptr.
    static PanelPlayer* Instance();

    /// "[PanelPlayer] " + the object's name; writing it renames the object.
    std::string Description() const override;
    void SetDescription(const std::string& value) override;
    /// SetPage [Main] or [Base]: the default filter again.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Shows the resources of filter (resource ids), in its order.
    void Set(const std::vector<std::string>& filter);
    /// Hides every counter, then shows one per id of filter (nullptr: every resource whose designer
    /// record is visible, in collection order). An id without a player record, or whose record has
    /// no designer record, is skipped.
    void Init(DataResources* resources, const std::vector<std::string>* filter);

    /// The counter of a resource id, or nullptr.
    IUIItem* Item(const std::string& resourceId) const;

protected:
    /// Becomes the instance and subscribes to the UI service.
    void OnCreated() override;
    /// Subscribes to the UI service (when it came after the bar), shows the default filter and
    /// comes to the front of its siblings.
    void OnStarted() override;
    void OnDestroyed() override;

private:
    // The player's resources, looked up again when gone.
    DataResources* Resources();
    // The default filter of the designer collection, or nullptr.
    const std::vector<std::string>* DefaultFilter();

    Engine::Ref<DataResources> dataResources;
    std::map<std::string, Engine::Ref<IUIItem>> resourceItems;
};

} // namespace Qorv::UI
