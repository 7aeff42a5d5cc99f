/*
 * Draws one grade of an upgrade line as owned, next or locked, and sells it while it is next.
 * Initialize drops the old subscriptions, takes the grade and its line, and subscribes to the line
 * and to the player's resources, both of which lead back to UpdateItem. UpdateItem compares the
 * line's grade with the row's level and stores the resulting state and price, and Buy relies on
 * these stored values, so a draw has to come before a press can do anything.
 */
#include "editions/idle_merge/shop/ItemShopOthersTessarks.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/bus/Message.h"
#include "core/bus/ItemShopBuyMessage.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/player/DataCollection.h"
#include "data/prices/IPrice.h"
#include "editions/idle_merge/player/DataPermanentBonus.h"
#include "editions/idle_merge/popups/PopupParts.h"
#include "editions/idle_merge/reference/ReferenceBonusGrade.h"
#include "editions/idle_merge/shop/ShopParts.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/ShowPicture.h"

namespace Qorv {

void ItemShopOthersTessarks::Initialize(const MessageParameters& parameters) {
    // Comes before everything else, so a row given another grade stops reacting to its former
    // line, even when the new parameters are incomplete and the method returns early.
    Forget();
    openExchangeWindow = ExtensionMethods::Get<OpenExchangeWindowFromShop>(parameters, 0);
    ReferenceBonusGrade* grade = ExtensionMethods::Get<ReferenceBonusGrade*>(parameters, 0);
    DataPermanentBonus* line = ExtensionMethods::Get<DataPermanentBonus*>(parameters, 0);
    referenceGrade.Reset(grade);
    bonusData.Reset(line);
    if (!grade || !line) return;
    UpdateItem();
    unitIconPath = grade->Icon();
    unitDescription = grade->Description();
    const Engine::Ref<ItemShopOthersTessarks> self(this);
    lineChanges = line->OnChangedItem.Connect([self] {
        if (ItemShopOthersTessarks* row = self.Get()) row->UpdateItem();
    });
    // Unlike the two subscriptions, the button is wired once for the row's lifetime. The handler
    // finds the current grade through the row's fields, so it stays right after another
    // Initialize.
    if (!pressWired) {
        pressWired = true;
        Popups::OnPressed(buttonBuy.Get(), [self] {
            if (ItemShopOthersTessarks* row = self.Get()) row->Buy();
        });
    }
    UI::ShowPicture(*this, unitIcon.Get(), unitIconPath);
    if (Engine::UI::Text* label = descriptionText.Get()) label->SetText(ExtensionMethods::Translate(unitDescription));
    if (Engine::UI::Text* label = ownedText.Get()) label->SetText(ExtensionMethods::Translate("lbl_owned"));
    // The collection is looked up once and kept; a later Initialize asks again only if the
    // reference is empty.
    if (!dataResources.Get()) dataResources.Reset(GetDatas<DataCollection>(ReferenceType::Resources));
    if (DataCollection* resources = dataResources.Get())
        resourcesChanges = resources->OnChangedCollection.Connect([self] {
            if (ItemShopOthersTessarks* row = self.Get()) row->UpdateItem();
        });
    Owner()->SetName("ItemShopOthers[" + grade->Id() + "]");
}

void ItemShopOthersTessarks::UpdateItem() {
    ReferenceBonusGrade* grade = referenceGrade.Get();
    DataPermanentBonus* line = bonusData.Get();
    if (!grade || !line) return;
    // Read again at each draw, since Buy uses this stored price rather than asking the grade.
    priceInfo.Reset(grade->Price());
    if (Engine::UI::Text* label = unitName.Get()) label->SetText(ExtensionMethods::Translate(grade->Name()));
    if (Engine::UI::Text* label = saleText.Get()) label->SetText(ExtensionMethods::Translate("0%"));
    Engine::UI::Button* button = buttonBuy.Get();
    // With the line at grade 2, the rows for levels 1 and 2 are owned, level 3 is next and level 4
    // is locked. Levels at or below the line's grade are taken by this first test, so the second
    // one catches only those more than one step ahead.
    if (line->Grade() >= grade->Level()) {
        state = State::Owned;
        Shop::SetShown(button ? button->Owner() : nullptr, true);
        if (button) button->SetInteractable(false);
        Shop::SetShown(imageOwned.Get(), true);
        Shop::SetShown(imageLock.Get(), false);
    } else if (grade->Level() != line->Grade() + 1) {
        state = State::Locked;
        Shop::SetShown(button ? button->Owner() : nullptr, false);
        Shop::SetShown(imageLock.Get(), true);
        Shop::SetShown(imageOwned.Get(), false);
    } else {
        state = State::Next;
        Shop::SetShown(imageOwned.Get(), false);
        Shop::SetShown(imageLock.Get(), false);
        if (priceInfo.Get()) {
            Shop::ShowPrice(buttonBuyItem, UIItemType::ItemPriceViewUnit, buttonContextPlacer.Get(), priceInfo.Get(),
                            *this, "[ItemShopOthersTessarks]", "buttonContextPlacer");
            Shop::SetShown(button ? button->Owner() : nullptr, true);
            // Stays pressable even when the price cannot be paid, because such a press is what
            // opens the exchange window in Buy.
            if (button) button->SetInteractable(true);
        }
    }
}

void ItemShopOthersTessarks::Buy() {
    DataPermanentBonus* line = bonusData.Get();
    IPrice* price = priceInfo.Get();
    // The state is the one drawn last. Requiring Next matters because the message below names the
    // line and not the grade: a press on any other row would ask for a grade the row does not
    // show.
    if (!line || !price || state != State::Next) return;
    if (!price->Check(Payer())) {
        // The callback is optional; without it an unpayable press does nothing.
        if (openExchangeWindow.call) openExchangeWindow.call();
        return;
    }
    // No redraw follows here; the row changes when the line or the resources signal a change.
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::ItemShopBuy,
                             ItemShopBuyMessage{ReferenceType::PermatentBonuses, line->ReferenceId()}.Parameters());
}

void ItemShopOthersTessarks::SetVisibleInRect(const Engine::UI::Rect& rect) { Shop::SetVisibleInRect(*this, rect); }

void ItemShopOthersTessarks::Forget() {
    lineChanges.Disconnect();
    resourcesChanges.Disconnect();
}

// Destroys the whole scene object, not just this component. Listeners that still hold the row
// resolve their reference first and skip a row that is gone.
void ItemShopOthersTessarks::DestroySelf() {
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

} // namespace Qorv
