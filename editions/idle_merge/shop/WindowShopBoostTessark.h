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

class DataTimeWarp;
class DataTimeWarps;
class ItemShopBoostTessarks;

/// The time-warp shop (page BoostShop): one row per time warp in collection order, made on the
/// first show and refreshed on later shows and on every change of the warps while shown. The
/// resource bar shows the shop filter.
///
/// Designer fields after Window's: "warpElementsPlacer".
class WindowShopBoostTessark : public UI::Window {
public:
    Engine::Ref<Engine::SceneObject> warpElementsPlacer;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, warpElementsPlacer);
    }

    std::string Description() const override;
    void AfterShow(const MessageParameters& parameters) override;
    void AfterHide(const MessageParameters& parameters) override;

    /// Makes the rows, or refreshes them when they exist.
    void UpdateItems();
    /// The rows, in list order.
    std::vector<ItemShopBoostTessarks*> Rows() const;

private:
    void Forget();

    Engine::Ref<DataTimeWarps> dataWarps;
    std::vector<std::pair<Engine::Ref<DataTimeWarp>, Engine::Ref<ItemShopBoostTessarks>>> warpItems;
    Engine::Connection changes;
};

} // namespace Qorv
