/*
 * Runs the skin carousel on top of SkinWindowBase: the first show makes the items, and each show
 * selects the current skin among the ordered ones. The scroll buttons ask SelectAt for the
 * neighbour of currentItem. The name and the information panel follow dataToPurchase, which can
 * differ from the current skin. Hiding the window may lead to the daily ad.
 */
#include "editions/minor/tower/WindowSkins.h"

#include "core/program/CurrentTime.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/files/ReferenceType.h"
#include "core/types/UIItemType.h"
#include "data/DataLookups.h"
#include "data/player/DataLong.h"
#include "editions/minor/tower/DataUnitZindle.h"
#include "editions/minor/tower/ItemSkinInformer.h"
#include "editions/minor/tower/TowerParts.h"
#include "flow/parts/FlowWindowParts.h"
#include "ui/items/ItemsFactory.h"

#include <algorithm>

namespace Qorv::ZINDLE {

void WindowSkins::OnCreated() {
    Window::OnCreated();
    const Engine::Ref<WindowSkins> self(this);
    FlowWindows::OnPressed(scrollLeftButton.Get(), [self] {
        if (WindowSkins* window = self.Get()) window->OnScrollLeft();
    });
    FlowWindows::OnPressed(scrollRightButton.Get(), [self] {
        if (WindowSkins* window = self.Get()) window->OnScrollRight();
    });
}

void WindowSkins::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    // Items are made only while skins is empty, so later shows reuse them and the snapper's count
    // needs setting just once.
    if (skins.empty()) {
        MakeItems(root.Get(), "root");
        if (Plix::UI::DragSnapper* snapper = dragger.Get(); snapper && !skins.empty())
            snapper->SetItemCount(static_cast<int32_t>(skins.size()));
    }
    UpdateItemsOrders();
    if (ordered.empty()) return;
    DataUnitZindle* current = dataUnits.Get() ? dataUnits->Current() : nullptr;
    const auto found = std::find(ordered.begin(), ordered.end(), current);
    // A current skin that is not in ordered falls back to position 0; one in third place gives 2.
    SelectAt(found == ordered.end() ? 0 : static_cast<int>(found - ordered.begin()));
}

// The range is left to SelectAt: from position 0 it is asked for -1.
void WindowSkins::OnScrollLeft() { SelectAt(currentItem - 1); }

void WindowSkins::OnScrollRight() { SelectAt(currentItem + 1); }

void WindowSkins::UpdateInfo() {
    DataUnitZindle* skin = dataToPurchase.Get();
    if (!skin) return;
    if (const ReferenceUnitZindle* designer = skin->Reference())
        TowerParts::SetText(skinNameText.Get(), ExtensionMethods::Translate(designer->Name()));
    Engine::SceneObject* placer = skinInformerPlacer.Get();
    // A panel already under the placer is reused, so repeated calls do not pile up panels; one is
    // created only if the search finds none.
    ItemSkinInformer* informer = placer ? placer->GetComponentInChildren<ItemSkinInformer>(true) : nullptr;
    if (!informer && placer) informer = ExtensionMethods::Create<ItemSkinInformer>(UIItemType::ItemSkinInformer, placer, {skin});
    if (informer) informer->UpdateItem(skin);
    if (informer && skin->Available(Payer())) informer->Owner()->SetActive(true);
}

void WindowSkins::AfterHide(const MessageParameters& parameters) {
    Window::AfterHide(parameters);
    if (FirstHideComplete()) DailyAd();
}

void WindowSkins::DailyAd() {
    DataLong* day = ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, closeAdDayId);
    if (!day) return;
    const int today = TowerParts::DayOfYear(ExtensionsBase::CurrentTime());
    if (day->Value() == today) return;
    // The day is stored before the price is checked, so a failed Check uses up the day too. With
    // 45 stored, another hide on day 45 returns above, while day 46, or day 1 after a new year,
    // goes on.
    day->Set(today);
    if (priceShopCloseAds.Check(Payer())) priceShopCloseAds.Pay(Payer(), {});
}

} // namespace Qorv::ZINDLE
