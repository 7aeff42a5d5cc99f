/*
 * Draws one time warp as a shop row and turns a press into a purchase message. Initialize wires
 * the button once and passes the warp to UpdateItem(value), which subscribes to its changes; each
 * change signal then leads back to the plain UpdateItem, which redraws from the held warp. Buy
 * checks the price, sends the message and compares the warp's count before and after to decide
 * whether the congratulation page opens.
 */
#include "editions/idle_merge/shop/ItemShopBoostTessarks.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/contracts/ISounds.h"
#include "core/bus/Message.h"
#include "core/bus/ItemShopBuyMessage.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/prices/IPrice.h"
#include "data/rewards/ReferenceRewardEarning.h"
#include "data/prices/ReferencePriceResource.h"
#include "editions/idle_merge/player/DataTimeWarp.h"
#include "editions/idle_merge/popups/PopupParts.h"
#include "editions/idle_merge/reference/ReferenceTimeWarp.h"
#include "editions/idle_merge/shop/ShopParts.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "ui/widgets/ShowPicture.h"

namespace Qorv {

void ItemShopBoostTessarks::Initialize(const MessageParameters& parameters) {
    // The flag keeps a row that is initialized again from adding a second set of listeners, which
    // would play the sound twice for one press.
    if (!pressWired) {
        pressWired = true;
        const Engine::Ref<ItemShopBoostTessarks> self(this);
        if (Engine::UI::Button* button = buyButton.Get())
            // The sound comes with every press, before the press tween.
            button->OnClick().AddListener([self] {
                if (ItemShopBoostTessarks* row = self.Get()) Shop::PlaySound(row->soundOnBuyClick);
            });
        Popups::OnPressed(buyButton.Get(), [self] {
            if (ItemShopBoostTessarks* row = self.Get()) row->Buy();
        });
    }
    UpdateItem(ExtensionMethods::Get<DataTimeWarp*>(parameters, 0));
}

void ItemShopBoostTessarks::UpdateItem(DataTimeWarp* value) {
    // Reconnects only for a different warp; the same warp is just redrawn. The old connection goes
    // first, so changes of the former warp no longer redraw this row. With null the row ends up
    // following nothing.
    if (value != warp.Get()) {
        warpChanges.Disconnect();
        warp.Reset(value);
        if (value) {
            const Engine::Ref<ItemShopBoostTessarks> self(this);
            warpChanges = value->OnChangedItem.Connect([self] {
                if (ItemShopBoostTessarks* row = self.Get()) row->UpdateItem();
            });
        }
    }
    UpdateItem();
}

void ItemShopBoostTessarks::UpdateItem() {
    DataTimeWarp* record = warp.Get();
    ReferenceTimeWarp* designer = record ? record->Reference() : nullptr;
    // Without a warp or its reference the row keeps whatever it showed before.
    if (!designer) return;
    UI::ShowPicture(*this, warpIcon.Get(), designer->Icon());
    if (Engine::UI::Text* label = warpNameText.Get()) label->SetText(ExtensionMethods::Translate(designer->Name()));
    if (Engine::UI::Text* label = descriptionText.Get()) label->SetText(designer->Description());
    IPrice* price = designer->Price();
    IPrice* reward = designer->Reward();
    // Price and reward are handled separately, so when one is missing the error is logged and the
    // other is still drawn.
    if (!price)
        Engine::Log::Error("Can not get gem price for" + record->ReferenceId() + "! Gem Price is Null", this);
    else
        Shop::ShowPrice(priceViewGemItem, UIItemType::ItemPriceView, itemGemPricePlacer.Get(), price, *this,
                        "[ItemShopBoostTessarks]", "itemGemPricePlacer");
    if (!reward)
        Engine::Log::Error("Can not get gold price for" + record->ReferenceId() + "! Reward Price is Null", this);
    else
        Shop::ShowPrice(priceViewRewardItem, UIItemType::ItemPriceView, itemRewardPricePlacer.Get(), reward, *this,
                        "[ItemShopBoostTessarks]", "itemRewardPricePlacer");
}

void ItemShopBoostTessarks::Buy() {
    DataTimeWarp* record = warp.Get();
    ReferenceTimeWarp* designer = record ? record->Reference() : nullptr;
    // Drawing never disables the button, so the price has to be checked at the press. A press that
    // cannot be paid ends here, having played only its sound.
    if (!designer || !designer->Price()->Check(Payer())) return;
    // Taken before the message, because the count is the only sign here that the purchase went
    // through: from 2 to 3 opens the congratulation, while 2 staying 2 does not. This relies on
    // the purchase being applied by the time Reaction returns.
    const int64_t before = record->Count();
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::ItemShopBuy,
                             ItemShopBuyMessage{ReferenceType::TimeWarps, record->ReferenceId()}.Parameters());
    // The congratulation only for a warp that was bought.
    if (warp.Get() && record->Count() > before)
        ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::SetPage,
                                 {Page::CongratulationBoost, static_cast<IPrice*>(designer->Reward()), Page::BoostShop});
    // The warp reference is tested again because handling the messages may have removed the warp.
    if (warp.Get()) UpdateItem();
}

void ItemShopBoostTessarks::DestroySelf() {
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

} // namespace Qorv
