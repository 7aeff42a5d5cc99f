#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/pages/Window.h"

#include <string>
#include <utility>
#include <vector>

namespace Qorv {

class DataPermanentBonus;
class DataPermanentBonuses;
class ItemShopTycoonTessarks;

/// The upgrade shop: one row per upgrade line of place 2, in the designer collection's sorted
/// order, made on the first show and refreshed on later shows and on every change of the player's
/// lines while shown. The resource bar shows the shop filter.
///
/// Designer fields after Window's: "othersElementsPlacer".
class WindowShopTycoonTessark : public UI::Window {
public:
    /// The upgrade lines this shop lists.
    static constexpr int64_t Place = 2;

    Engine::Ref<Engine::SceneObject> othersElementsPlacer;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, othersElementsPlacer);
    }

    std::string Description() const override;
    void AfterShow(const MessageParameters& parameters) override;
    void AfterHide(const MessageParameters& parameters) override;

    /// Makes the rows, or refreshes them when they exist.
    void UpdateItems();
    /// The rows, in list order.
    std::vector<ItemShopTycoonTessarks*> Rows() const;

private:
    void Forget();

    Engine::Ref<DataPermanentBonuses> dataPermanentBonuses;
    std::vector<std::pair<Engine::Ref<DataPermanentBonus>, Engine::Ref<ItemShopTycoonTessarks>>> bonusItems;
    Engine::Connection changes;
};

} // namespace Qorv
