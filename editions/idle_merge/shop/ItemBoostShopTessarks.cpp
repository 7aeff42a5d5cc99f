/*
 * Runs a shop row that sells one bonus grade. Initialize stores the grade, has UpdateItem draw the
 * price and button, and connects the press to Buy. Buy sends the ItemShopBuy message with the id
 * found by LineId, then draws the price again. The methods fetch the grade anew and do nothing
 * useful without one, so Initialize has to come first.
 */
#include "editions/idle_merge/shop/ItemBoostShopTessarks.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/bus/Message.h"
#include "core/bus/ItemShopBuyMessage.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/prices/IPrice.h"
#include "editions/idle_merge/player/DataPermanentBonus.h"
#include "editions/idle_merge/player/DataPermanentBonuses.h"
#include "editions/idle_merge/popups/PopupParts.h"
#include "editions/idle_merge/reference/ReferenceBonusGrade.h"
#include "editions/idle_merge/reference/ReferenceBonusGrades.h"
#include "editions/idle_merge/reference/ReferencePermanentBonus.h"
#include "editions/idle_merge/shop/ShopParts.h"
#include "engine/World.h"
#include "ui/widgets/ShowPicture.h"

namespace Qorv {

void ItemBoostShopTessarks::Initialize(const MessageParameters& parameters) {
    bonusData.Reset(ExtensionMethods::Get<ReferenceBonusGrade*>(parameters, 0));
    ReferenceBonusGrade* grade = bonusData.Get();
    if (!grade) return;
    UpdateItem();
    unitIconPath = grade->Icon();
    unitDescription = grade->Description();
    // Initialize can run again on the same row, and connecting twice would make one press buy
    // twice.
    if (!pressWired) {
        pressWired = true;
        // The button's callback may outlive the row, so it holds a Ref that reads as null once the
        // row is gone, where a captured this would dangle.
        const Engine::Ref<ItemBoostShopTessarks> self(this);
        Popups::OnPressed(buttonBuy.Get(), [self] {
            if (ItemBoostShopTessarks* row = self.Get()) row->Buy();
        });
    }
    UI::ShowPicture(*this, unitIcon.Get(), unitIconPath);
    if (Engine::UI::Text* label = descriptionText.Get()) label->SetText(ExtensionMethods::Translate(unitDescription));
}

void ItemBoostShopTessarks::UpdateItem() {
    ReferenceBonusGrade* grade = bonusData.Get();
    if (!grade) return;
    priceInfo.Reset(grade->Price());
    IPrice* price = priceInfo.Get();
    Engine::UI::Button* button = buttonBuy.Get();
    if (Engine::UI::Text* label = unitName.Get())
        label->SetText(price ? ExtensionMethods::Translate(price->TextLeft()) : std::string());
    // A grade without a price has nothing to sell: its label is already blank, and the button is
    // hidden.
    if (!price) {
        Shop::SetShown(button ? button->Owner() : nullptr, false);
        return;
    }
    // The previous price view goes first, or repeated updates would pile up views in the placer.
    if (UI::ItemPriceView* old = buttonBuyItem.Get()) old->DestroySelf();
    buttonBuyItem.Reset();
    Shop::ShowPrice(buttonBuyItem, UIItemType::ItemPriceView, buttonContextPlacer.Get(), price, *this,
                    "[ItemBoostShopTessarks]", "buttonContextPlacer");
    Shop::SetShown(button ? button->Owner() : nullptr, true);
    // This reflects the payer at the moment of the call; a later change in what they own shows
    // only after another UpdateItem.
    if (button) button->SetInteractable(price->Check(Payer()));
}

// Looks for the permanent bonus whose grade of this id is this very object, compared by pointer,
// so an equal id in another bonus doesn't match. Without such a line the grade's own id is
// returned, and without a grade an empty string.
std::string ItemBoostShopTessarks::LineId() const {
    ReferenceBonusGrade* grade = bonusData.Get();
    if (!grade) return {};
    if (auto* lines = GetDatas<DataPermanentBonuses>(ReferenceType::PermatentBonuses))
        for (const auto& record : lines->Items()) {
            auto* line = dynamic_cast<DataPermanentBonus*>(record.get());
            ReferencePermanentBonus* designer = line ? line->Reference() : nullptr;
            if (designer && designer->Grades()->GetRef<ReferenceBonusGrade>(grade->Id()) == grade)
                return line->ReferenceId();
        }
    return grade->Id();
}

void ItemBoostShopTessarks::Buy() {
    if (!bonusData.Get()) return;
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::ItemShopBuy,
                             ItemShopBuyMessage{ReferenceType::PermatentBonuses, LineId()}.Parameters());
    // Handlers of the message may have changed the price or dropped the grade, hence the second
    // check and the redraw.
    if (bonusData.Get()) UpdateItem();
}

// Removes the whole scene object that carries the row, not just this component.
void ItemBoostShopTessarks::DestroySelf() {
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

} // namespace Qorv
