/*
 * Shows the unit that the level settings name for quick buying and turns a press into a buy
 * message. OnStarted looks up the records and ties their changes to UpdateInfo, which caches the
 * offer in currentFastBuyUnit. A press goes through OnFastBuyClick to FastBuy, which uses that
 * cached offer and either posts the message or starts the caption routine. The caption handle and
 * captionShown describe the same running caption, so code that stops the routine early must also
 * hide the panel.
 */
#include "editions/idle_merge/hud/ButtonFastBuyUnitTessarks.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IPayer.h"
#include "core/bus/Message.h"
#include "core/bus/ItemShopBuyMessage.h"
#include "core/bus/MessageParameters.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/player/DataResource.h"
#include "data/prices/IPrice.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/DataUnit.h"
#include "editions/idle_merge/player/DataUnits.h"
#include "editions/idle_merge/reference/ReferenceUnit.h"
#include "ui/tweens/TweenExtensions.h"
#include "ui/widgets/ShowPicture.h"

#include <string>

namespace Qorv {

void ButtonFastBuyUnitTessarks::OnStarted() {
    const Engine::Ref<ButtonFastBuyUnitTessarks> self(this);
    if (Engine::UI::Button* pressed = button.Get())
        clicks = pressed->OnClick().Connect([self] {
            if (ButtonFastBuyUnitTessarks* live = self.Get()) live->OnFastBuyClick();
        });
    Helper();
    dataUnits.Reset(GetDatas<DataUnits>(ReferenceType::Units));
    dataSlots.Reset(GetDatas<Qorv::DataSlots>(ReferenceType::Slots));
    if (auto* gold = GetData<DataResource>(ReferenceType::Resources, "resources.gold")) {
        dataGold.Reset(gold);
        goldChanges = gold->OnChangedItem.Connect([self] {
            if (ButtonFastBuyUnitTessarks* live = self.Get()) live->UpdateInfo();
        });
    }
    if (DataUnits* units = dataUnits.Get())
        unitsChanges = units->OnChangedCollection.Connect([self] {
            if (ButtonFastBuyUnitTessarks* live = self.Get()) live->UpdateInfo();
        });
    // The first draw comes after the lookups, since UpdateInfo reads dataUnits and would find no
    // offer without it.
    UpdateInfo();
}

void ButtonFastBuyUnitTessarks::OnDisabled() {
    // Its timer stops with the button: the caption would stay up for good.
    StopRoutine(caption);
    if (captionShown) SetCaptionShown(false);
}

ReferenceSettingsLevelHelper& ButtonFastBuyUnitTessarks::Helper() {
    // Built on the first call and kept, so later redraws use the same helper.
    if (!settingsLevelHelper) settingsLevelHelper.emplace();
    return *settingsLevelHelper;
}

void ButtonFastBuyUnitTessarks::UpdateInfo() {
    DataUnits* units = dataUnits.Get();
    const std::string id = Helper().CurrentFastBuyUnitId();
    DataUnit* offered = units && !id.empty() ? units->GetItem<DataUnit>(id) : nullptr;
    // Reset even when nothing was found, so FastBuy cannot buy an offer that no longer applies.
    currentFastBuyUnit.Reset(offered);
    ReferenceUnit* ship = offered ? offered->Reference() : nullptr;
    IPayer* payer = Payer();
    // A cost exists only when both ship and payer do, so the uses of payer below need no test of
    // their own.
    IPrice* cost = ship && payer ? ship->GetPrice(payer) : nullptr;
    // Without a ship the picture and level keep what was drawn last; only the button's state
    // changes.
    if (ship) {
        UI::ShowPicture(*this, iconUnit.Get(), ship->IconSlot());
        if (Engine::UI::Text* text = level.Get()) text->SetText(std::to_string(ship->Level()));
    }
    if (cost)
        if (Engine::UI::Text* text = price.Get()) text->SetText(cost->GetAmountString(payer));
    // Nothing on offer, or nobody to pay: nothing to press.
    if (Engine::UI::Button* pressed = button.Get()) pressed->SetInteractable(cost && cost->Check(payer));
}

void ButtonFastBuyUnitTessarks::OnFastBuyClick() {
    Engine::SceneObject* pressed = button ? button->Owner() : Owner();
    // Without the tween service the purchase runs at once instead of from the tween's callback.
    if (!ExtensionsBase::Exists(StaticType::TweenAnimation)) {
        FastBuy();
        return;
    }
    const Engine::Ref<ButtonFastBuyUnitTessarks> self(this);
    UI::TweenExtensions::TweenScale(
        pressed,
        [self] {
            if (ButtonFastBuyUnitTessarks* live = self.Get()) live->FastBuy();
        },
        UI::TweenMode::PingPong, 1);
}

void ButtonFastBuyUnitTessarks::FastBuy() {
    const Qorv::DataSlots* board = dataSlots.Get();
    // The slot is looked for after the tween, not at the press, so a board that filled up
    // meanwhile is noticed. A missing slots record counts as a full board.
    if (!board || !board->GetFree()) {
        ShowNoSlotCaption();
        return;
    }
    const DataUnit* offered = currentFastBuyUnit.Get();
    // The missing offer was reported when it was looked up.
    if (!offered) return;
    ExtensionsBase::Reaction(StaticType::UI, Message::ItemShopBuy,
                             ItemShopBuyMessage{ReferenceType::Units, offered->ReferenceId(), true}.Parameters());
}

void ButtonFastBuyUnitTessarks::ShowNoSlotCaption() {
    // The old timer has to stop first. With 2 seconds, a caption started at 0 and again at 1.5
    // would otherwise be hidden at 2 instead of 3.5.
    if (captionShown) {
        SetCaptionShown(false);
        StopRoutine(caption);
    }
    // The press tween may end after the button was hidden. OnDisabled has then already run and
    // would not take down a caption started now.
    if (!IsActiveAndEnabled()) return;
    caption = StartRoutine(Caption(Engine::Ref<ButtonFastBuyUnitTessarks>(this), timeToShowNoSlotCaption));
}

// Static, with its arguments taken by value, because the routine outlives the call that starts it.
// The component may be gone after the wait, so the reference is asked again.
Engine::Routine ButtonFastBuyUnitTessarks::Caption(Engine::Ref<ButtonFastBuyUnitTessarks> self, int seconds) {
    if (ButtonFastBuyUnitTessarks* live = self.Get()) live->SetCaptionShown(true);
    co_await Engine::WaitSeconds(static_cast<double>(seconds));
    if (ButtonFastBuyUnitTessarks* live = self.Get()) live->SetCaptionShown(false);
}

void ButtonFastBuyUnitTessarks::SetCaptionShown(bool shown) {
    captionShown = shown;
    if (Engine::SceneObject* panel = noSlotsCaptionPanel.Get()) panel->SetActive(shown);
}

} // namespace Qorv
