/*
 * Keeps a list of pairs, each a time warp and the row made for it, and brings it up to date from
 * two sides: a show and the warps' change signal both end in UpdateItems. The signal is connected
 * only from AfterShow to AfterHide, while the rows stay for the next show.
 */
#include "editions/idle_merge/shop/WindowShopBoostTessark.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IPayer.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "core/types/UIItemType.h"
#include "data/reference/ReferenceResources.h"
#include "editions/idle_merge/player/DataTimeWarp.h"
#include "editions/idle_merge/player/DataTimeWarps.h"
#include "editions/idle_merge/shop/ItemShopBoostTessarks.h"
#include "editions/idle_merge/shop/ShopParts.h"
#include "ui/items/PanelPlayer.h"

namespace Qorv {

std::string WindowShopBoostTessark::Description() const { return "[WindowShopBoostTessark] " + Name(); }

void WindowShopBoostTessark::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    // Looked up again on each show until found, since an earlier show may have had no profile yet.
    if (!dataWarps.Get() && ExtensionsBase::Exists(Qorv::StaticType::ProfileCommon))
        dataWarps.Reset(GetDatas<DataTimeWarps>(ReferenceType::TimeWarps));
    Shop::ShowShopResources();
    UpdateItems();
    // Dropping the old connection first keeps a second show without a hide in between from leaving
    // two handlers.
    Forget();
    if (DataTimeWarps* warps = dataWarps.Get()) {
        const Engine::Ref<WindowShopBoostTessark> self(this);
        changes = warps->OnChangedCollection.Connect([self] {
            if (WindowShopBoostTessark* window = self.Get()) window->UpdateItems();
        });
    }
}

void WindowShopBoostTessark::AfterHide(const MessageParameters& parameters) {
    Window::AfterHide(parameters);
    Forget();
}

void WindowShopBoostTessark::Forget() { changes.Disconnect(); }

void WindowShopBoostTessark::UpdateItems() {
    if (!warpItems.empty()) {
        for (const auto& [warp, row] : warpItems)
            if (ItemShopBoostTessarks* live = row.Get()) live->UpdateItem(warp.Get());
        return;
    }
    DataTimeWarps* warps = dataWarps.Get();
    if (!warps) return;
    for (const auto& record : warps->Items()) {
        auto* warp = dynamic_cast<DataTimeWarp*>(record.get());
        if (!warp) continue;
        auto* row = dynamic_cast<ItemShopBoostTessarks*>(Shop::CreateItem(
            UIItemType::ItemShopBoost, warpElementsPlacer.Get(), {warp, Payer()}, *this, Description(),
            "warpElementsPlacer"));
        // Ends at the first failure, so a missing placer gives one error line and not one per
        // warp. Rows made so far stay; with none made, the next update tries again.
        if (!row) return;
        warpItems.emplace_back(Engine::Ref<DataTimeWarp>(warp), Engine::Ref<ItemShopBoostTessarks>(row));
    }
}

std::vector<ItemShopBoostTessarks*> WindowShopBoostTessark::Rows() const {
    std::vector<ItemShopBoostTessarks*> out;
    for (const auto& [warp, row] : warpItems)
        if (ItemShopBoostTessarks* live = row.Get()) out.push_back(live);
    return out;
}

} // namespace Qorv
