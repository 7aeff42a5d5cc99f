/*
 * Builds the upgrade list from the designer's permanent bonuses and keeps it in step with the
 * player's lines. UpdateItems makes the rows on the first call that finds both collections, and
 * later calls refresh the rows kept in bonusItems. AfterShow runs it once and then listens to the
 * player's collection, so a change comes back to UpdateItems until AfterHide disconnects.
 */
#include "editions/idle_merge/shop/WindowShopTycoonTessark.h"

#include "core/contracts/IPayer.h"
#include "core/files/ReferenceType.h"
#include "core/types/UIItemType.h"
#include "data/reference/ReferenceCollection.h"
#include "data/reference/ReferenceResources.h"
#include "editions/idle_merge/player/DataPermanentBonus.h"
#include "editions/idle_merge/player/DataPermanentBonuses.h"
#include "editions/idle_merge/reference/ReferencePermanentBonus.h"
#include "editions/idle_merge/shop/ItemShopTycoonTessarks.h"
#include "editions/idle_merge/shop/ShopParts.h"
#include "ui/items/PanelPlayer.h"

namespace Qorv {

std::string WindowShopTycoonTessark::Description() const { return "[WindowShopTycoonTessark] " + Name(); }

void WindowShopTycoonTessark::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    if (!dataPermanentBonuses.Get())
        dataPermanentBonuses.Reset(GetDatas<DataPermanentBonuses>(ReferenceType::PermatentBonuses));
    Shop::ShowShopResources();
    UpdateItems();
    // Drops the connection of an earlier show first, so a second show without a hide between
    // starts from none.
    Forget();
    if (DataPermanentBonuses* lines = dataPermanentBonuses.Get()) {
        const Engine::Ref<WindowShopTycoonTessark> self(this);
        // The callback keeps a Ref instead of a bare this and checks it, so a change that arrives
        // after the window is gone does nothing.
        changes = lines->OnChangedCollection.Connect([self] {
            if (WindowShopTycoonTessark* window = self.Get()) window->UpdateItems();
        });
    }
}

void WindowShopTycoonTessark::AfterHide(const MessageParameters& parameters) {
    Window::AfterHide(parameters);
    Forget();
}

void WindowShopTycoonTessark::Forget() { changes.Disconnect(); }

void WindowShopTycoonTessark::UpdateItems() {
    // One row is enough to count as made. While bonusItems is empty, every call tries the build
    // again, so a show that came before the collections were there is made good by a later one.
    if (!bonusItems.empty()) {
        for (const auto& [line, row] : bonusItems)
            if (ItemShopTycoonTessarks* live = row.Get()) live->UpdateItem(line.Get());
        return;
    }
    DataPermanentBonuses* lines = dataPermanentBonuses.Get();
    auto* designer = GetRefs<ReferenceCollection>(ReferenceType::PermatentBonuses);
    if (!lines || !designer) return;
    for (const auto& item : designer->ItemsSorted()) {
        auto* reference = dynamic_cast<ReferencePermanentBonus*>(item.get());
        // Other places' upgrades are passed over here, and a reference without a line in the
        // player's data gets no row.
        if (!reference || reference->Place() != Place) continue;
        auto* line = lines->GetItem<DataPermanentBonus>(reference->Id());
        if (!line) continue;
        auto* row = dynamic_cast<ItemShopTycoonTessarks*>(Shop::CreateItem(
            UIItemType::ItemShopTycoon, othersElementsPlacer.Get(), {line, Payer()}, *this, Description(),
            "othersElementsPlacer"));
        if (!row) return;
        bonusItems.emplace_back(Engine::Ref<DataPermanentBonus>(line), Engine::Ref<ItemShopTycoonTessarks>(row));
    }
}

std::vector<ItemShopTycoonTessarks*> WindowShopTycoonTessark::Rows() const {
    std::vector<ItemShopTycoonTessarks*> out;
    for (const auto& [line, row] : bonusItems)
        if (ItemShopTycoonTessarks* live = row.Get()) out.push_back(live);
    return out;
}

} // namespace Qorv
