/*
 * Each show makes a fresh draw of skins into offered, and UpdateData builds the offer items from
 * that list. A click returns through Reaction, which passes the skin on and closes the window.
 * Because the draw and the items are kept apart, UpdateData can rebuild the items without changing
 * the offer.
 */
#include "editions/minor/tower/WindowRentSkins.h"

#include "core/registry/ExtensionsBase.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "core/types/UIItemType.h"
#include "data/DataLookups.h"
#include "editions/minor/tower/DataUnitZindle.h"
#include "editions/minor/tower/DataUnitsZindle.h"
#include "editions/minor/tower/TowerParts.h"
#include "engine/Log.h"
#include "flow/parts/FlowWindowParts.h"

namespace Qorv::MABBEX {

void WindowRentSkins::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    // The second Page parameter names the page to return to; without one the earlier pageOnClose
    // stays.
    if (const Page back = ExtensionMethods::Get<Page>(parameters, 1); back != Page::None) pageOnClose = back;
    if (!allUnits.Get()) allUnits.Reset(ExtensionsBase::GetDatas<DataUnitsZindle>(ReferenceType::Units));
    offered.clear();
    if (DataUnitsZindle* skins = allUnits.Get())
        for (DataUnitZindle* skin : TowerParts::DrawSkinsNotBought(*skins, OfferSize)) offered.emplace_back(skin);
    UpdateData();
}

// Skins whose Ref has become empty are left out, so the result can be shorter than the draw.
std::vector<DataUnitZindle*> WindowRentSkins::Offered() const {
    std::vector<DataUnitZindle*> out;
    for (const auto& skin : offered)
        if (DataUnitZindle* record = skin.Get()) out.push_back(record);
    return out;
}

void WindowRentSkins::UpdateData() {
    const std::vector<DataUnitZindle*> skins = Offered();
    if (skins.empty()) {
        Close(-1.0f);
        return;
    }
    // The old items go first, or the offers of an earlier show would stay beside the new ones.
    FlowWindows::DestroyItems(skinOfferItems);
    for (DataUnitZindle* skin : skins)
        FlowWindows::CreateItem(skinOfferItems, UIItemType::ItemSkinOffer, skinsOfferPlacer.Get(), {skin}, *this,
                                "skinsOfferPlacer");
}

void WindowRentSkins::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    // The base call may destroy this window, so the cell is taken before it and *life is tested
    // ahead of any member.
    const std::shared_ptr<Engine::Object*> life = LifeCell();
    Window::Reaction(message, parameters);
    if (!*life || !OnScreen() || message != Qorv::Message::ItemClick ||
        ExtensionMethods::Get<Page>(parameters, 0) != Page::SkinOffer)
        return;
    // The index counts among parameters of the asked type: in [skin, SkinOffer] both the skin and
    // the page are number 0.
    DataUnitZindle* skin = ExtensionMethods::Get<DataUnitZindle*>(parameters, 0);
    Engine::Log::Error("Rent Skin OnClick Not Implemented", this);
    Event(Qorv::Message::RentSkin, {skin});
    Close(-1.0f);
}

} // namespace Qorv::MABBEX
