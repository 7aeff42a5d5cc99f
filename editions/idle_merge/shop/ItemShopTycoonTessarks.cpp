/*
 * Draws an upgrade line as a single row that moves from grade to grade, and sends a purchase for
 * the line when pressed. Initialize wires the button once and gives the line to UpdateItem(line),
 * which swaps the change subscription and then calls the plain UpdateItem. That one picks the
 * grade to show, fills in the texts and pictures, and ends in one of two layouts: a price with an
 * upgrade button, or a disabled maximum-level button.
 */
#include "editions/idle_merge/shop/ItemShopTycoonTessarks.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/bus/Message.h"
#include "core/bus/ItemShopBuyMessage.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/prices/IPrice.h"
#include "data/settings/Setting.h"
#include "data/settings/Settings.h"
#include "editions/idle_merge/player/DataPermanentBonus.h"
#include "editions/idle_merge/popups/PopupParts.h"
#include "editions/idle_merge/reference/ReferenceBonusGrade.h"
#include "editions/idle_merge/shop/ShopParts.h"
#include "engine/World.h"
#include "ui/widgets/ShowPicture.h"

namespace Qorv {

// Returns an empty string when the grade has no settings, when the list is empty or when its first
// entry is null. The empty test has to precede front(), which is undefined on an empty list.
std::string FirstSettingPercent(const ReferenceBonusGrade& grade) {
    const Settings* settings = grade.Settings();
    if (!settings || settings->List().empty() || !settings->List().front()) return {};
    return settings->List().front()->ToPercent() + "%";
}

void ItemShopTycoonTessarks::Initialize(const MessageParameters& parameters) {
    if (!pressWired) {
        pressWired = true;
        const Engine::Ref<ItemShopTycoonTessarks> self(this);
        Popups::OnPressed(buyButton.Get(), [self] {
            if (ItemShopTycoonTessarks* row = self.Get()) row->Buy();
        });
    }
    UpdateItem(ExtensionMethods::Get<DataPermanentBonus*>(parameters, 0));
}

void ItemShopTycoonTessarks::UpdateItem(DataPermanentBonus* line) {
    // A repeated call with the same line keeps the existing subscription and only redraws. A
    // different line, or null, first disconnects the old one so that its changes stop reaching
    // this row.
    if (line != bonuses.Get()) {
        lineChanges.Disconnect();
        bonuses.Reset(line);
        if (line) {
            const Engine::Ref<ItemShopTycoonTessarks> self(this);
            lineChanges = line->OnChangedItem.Connect([self] {
                if (ItemShopTycoonTessarks* row = self.Get()) row->UpdateItem();
            });
        }
    }
    UpdateItem();
}

void ItemShopTycoonTessarks::UpdateItem() {
    DataPermanentBonus* line = bonuses.Get();
    if (!line) return;
    ReferenceBonusGrade* next = line->NextGrade();
    ReferenceBonusGrade* current = line->CurrentGrade();
    // The next grade is what the player would buy, so it is preferred. At the last grade there is
    // none and the current grade stands in; with neither, the row stays as it was.
    ReferenceBonusGrade* grade = next ? next : current;
    if (!grade) return;
    priceInfo.Reset(grade->Price());
    UI::ShowPicture(*this, unitIcon.Get(), grade->Icon());
    UI::ShowPicture(*this, saleIcon.Get(), saleIconPath);
    if (Engine::UI::Text* label = descriptionText.Get()) label->SetText(ExtensionMethods::Translate(grade->Name()));
    if (Engine::UI::Text* label = saleText.Get()) label->SetText("0%");
    if (Engine::UI::Text* label = levelText.Get())
        label->SetText(ExtensionMethods::Translate("c_level_full") + " " + std::to_string(grade->Level()));
    // A line without a current grade has no starting value, so this label is left alone. With a
    // current grade of 25.0 and a next one of 50.0 the labels read "25.0%" and "50.0%".
    if (current)
        if (Engine::UI::Text* label = amountFromText.Get()) label->SetText(FirstSettingPercent(*current));
    if (Engine::UI::Text* label = amountToText.Get()) label->SetText(FirstSettingPercent(*grade));

    Engine::UI::Button* button = buyButton.Get();
    Engine::UI::Text* to = amountToText.Get();
    // Both the next grade and its price are needed to offer an upgrade. This branch shows again
    // each part that the maximum-level layout hides, since the same row can pass from one layout
    // to the other.
    if (next && priceInfo.Get()) {
        Shop::SetShown(itemPricePlacer.Get(), true);
        Shop::ShowPrice(priceViewVerticalItem, UIItemType::ItemPriceTycoonView, itemPricePlacer.Get(),
                        priceInfo.Get(), *this, "[ItemShopTycoonTessarks]", "itemPricePlacer");
        if (button) button->SetInteractable(priceInfo->Check(Payer()));
        if (Engine::UI::Text* label = buttonBuyText.Get()) label->SetText(ExtensionMethods::Translate("c_level_up"));
        Shop::SetShown(arrowPlacer.Get(), true);
        Shop::SetShown(to ? to->Owner() : nullptr, true);
        return;
    }
    if (Engine::UI::Text* label = buttonBuyText.Get()) label->SetText(ExtensionMethods::Translate("c_max_level"));
    Shop::SetShown(itemPricePlacer.Get(), false);
    Shop::SetShown(arrowPlacer.Get(), false);
    // At the last grade the target value would repeat the current one, so it is hidden along with
    // the arrow.
    Shop::SetShown(to ? to->Owner() : nullptr, false);
    if (button) button->SetInteractable(false);
}

void ItemShopTycoonTessarks::Buy() {
    DataPermanentBonus* line = bonuses.Get();
    if (!line) return;
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::ItemShopBuy,
                             ItemShopBuyMessage{ReferenceType::PermatentBonuses, line->ReferenceId()}.Parameters());
    // Redraws at once, whether or not the line signalled a change.
    UpdateItem();
}

void ItemShopTycoonTessarks::DestroySelf() {
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

} // namespace Qorv
