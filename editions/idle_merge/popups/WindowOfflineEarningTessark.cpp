/*
 * Shows the stored offline income and has the player's board pay it out in the way the player
 * chose. AfterShow opens a new choice by clearing two flags. After that, collected bars a second
 * collection by either button or by leaving, and isGetReward tells AfterHide that the video was
 * chosen. The buttons set their flags before they leave the window, because leaving leads to
 * AfterHide, which collects the plain income if nothing else was taken. The events queue is held
 * from AfterShow until the window is hidden or destroyed.
 */
#include "editions/idle_merge/popups/WindowOfflineEarningTessark.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/contracts/IPayer.h"
#include "core/contracts/IUI.h"
#include "core/bus/EventsQueue.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "core/types/UIItemType.h"
#include "data/DataLookups.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/OfflineEarningGettingType.h"
#include "editions/idle_merge/popups/PopupParts.h"
#include "editions/idle_merge/reference/ReferenceSlots.h"
#include "engine/Log.h"
#include "ui/UISound.h"

namespace Qorv {

namespace {

std::string PriceId(const IPrice* price) { return price ? price->Id() : std::string("none"); }

} // namespace

std::string WindowOfflineEarningTessark::Description() const { return "[WindowOfflineEarningTessark] " + Name(); }

void WindowOfflineEarningTessark::OnCreated() {
    Window::OnCreated();
    const Engine::Ref<WindowOfflineEarningTessark> self(this);
    Popups::OnPressed(btnADS.Get(), [self] {
        if (WindowOfflineEarningTessark* window = self.Get()) window->OnAdsButtonClick();
    });
    Popups::OnPressed(btnGem.Get(), [self] {
        if (WindowOfflineEarningTessark* window = self.Get()) window->OnGemButtonClick();
    });
}

// Keeps the board it finds and looks it up again once that reference is empty. The result can
// still be null, so callers check it.
Qorv::DataSlots* WindowOfflineEarningTessark::Board() {
    if (Qorv::DataSlots* board = dataSlots.Get()) return board;
    Qorv::DataSlots* found = GetDatas<Qorv::DataSlots>(ReferenceType::Slots);
    dataSlots.Reset(found);
    return found;
}

namespace {

IEventsQueue* Queue() {
    // The service is asked for only when it is registered; without one the callers skip holding
    // and releasing.
    return ExtensionsBase::Exists(Qorv::StaticType::EventsQueue)
               ? ExtensionsBase::Instance<IEventsQueue>(Qorv::StaticType::EventsQueue)
               : nullptr;
}

} // namespace

void WindowOfflineEarningTessark::AfterShow(const MessageParameters& parameters) {
    // A queued page (the daily bonus) would hide the window and collect at x1 before the player
    // could choose: queued pages wait until the window is left.
    if (IEventsQueue* queue = Queue()) queue->Hold(*this);
    Window::AfterShow(parameters);
    // Both flags are cleared together: if isGetReward stayed true from an earlier video, AfterHide
    // would skip the plain income of this showing.
    isGetReward = false;
    collected = false;
    Popups::DestroyItems(items);
    // Emptied here because the early returns below make no new views.
    buttonADS.Reset();
    buttonGetGem.Reset();
    Popups::ShowVideoOffer(btnADS.Get());
    Qorv::DataSlots* board = Board();
    if (!board) {
        Engine::Log::Warning(Description() + ": there is no player board; no income to collect", this);
        return;
    }
    // Counted even without a label, so that what is collected is what was earned.
    const double income = board->GetOfflineEarningValue();
    if (Engine::UI::Text* amount = txtMoneyAmount.Get()) amount->SetText(ExtensionMethods::ToFormatNumber(income));
    ReferenceSlots* designer = board->Reference();
    if (!designer) return;
    IPayer* payer = Payer();
    buttonADS.Reset(Popups::CreateItem(items, UIItemType::ItemPriceViewEarningPink, cntADSButton.Get(),
                                       {designer->OffLineEarningAdsPrice(), payer}, *this, "cntADSButton"));
    buttonGetGem.Reset(Popups::CreateItem(items, UIItemType::ItemPriceViewEarningGreen, cntGemButton.Get(),
                                          {designer->OffLineEarningGemsPrice(), payer}, *this, "cntGemButton"));
}

void WindowOfflineEarningTessark::Initialize() {
    // The start-up hide has to come first, as after Show it would take the window off the screen
    // again.
    Window::Initialize();
    if (!ExtensionsBase::Exists(Qorv::StaticType::UI)) return;
    const IUI* ui = ExtensionsBase::Instance<IUI>(Qorv::StaticType::UI);
    if (ui && ui->CurrentPage() == Page::OfflineEarning) Show(true, MessageParameters());
}

void WindowOfflineEarningTessark::OnDestroyed() {
    if (IEventsQueue* queue = Queue()) queue->Release(*this);
    Window::OnDestroyed();
}

void WindowOfflineEarningTessark::AfterHide(const MessageParameters& parameters) {
    if (IEventsQueue* queue = Queue()) queue->Release(*this);
    Window::AfterHide(parameters);
    // After gems this call is still made, because isGetReward stays false, but OnExitButtonClick
    // then stops at collected.
    if (!isGetReward) OnExitButtonClick();
}

void WindowOfflineEarningTessark::OnAdsButtonClick() {
    // The press tween may end after the window was left, or after another choice was taken.
    if (!OnScreen() || collected) return;
    Qorv::DataSlots* board = Board();
    if (!board) return;
    if (!board->GetOfflineEarning(Payer(), OfflineEarningGettingType::Ads)) {
        ReferenceSlots* designer = board->Reference();
        Engine::Log::Error(Description() + ": Can't get ads bonus: " +
                               PriceId(designer ? designer->OffLineEarningAdsPrice() : nullptr),
                           this);
        Popups::ShowNoVideoWarning(*this);
        // Neither flag is set yet, so the player can still try again, pay gems or leave with the
        // plain income.
        return;
    }
    UI::PlaySound(soundOnExitClick);
    // Both are set before the page change, which hides the window; otherwise AfterHide would
    // collect the plain income on top of the video's.
    isGetReward = true;
    collected = true;
    Event(Qorv::Message::SetPage, {Page::Main});
}

void WindowOfflineEarningTessark::OnGemButtonClick() {
    if (!OnScreen() || collected) return;
    Qorv::DataSlots* board = Board();
    if (!board) return;
    // Gems would be paid for nothing: the triple of no income is none.
    if (!(board->OfflineEarned() > 0.0)) {
        Engine::Log::Warning(Description() + ": there is no income to collect; the gems are kept", this);
        return;
    }
    if (!board->GetOfflineEarning(Payer(), OfflineEarningGettingType::Gems)) {
        ReferenceSlots* designer = board->Reference();
        Engine::Log::Error(Description() + ": Can't get gem bonus: " +
                               PriceId(designer ? designer->OffLineEarningGemsPrice() : nullptr),
                           this);
        return;
    }
    // Set before closing, so that the hide which follows does not add the plain income to the
    // triple one.
    collected = true;
    Close(-1.0f);
}

void WindowOfflineEarningTessark::OnExitButtonClick() {
    if (collected) return;
    Qorv::DataSlots* board = Board();
    if (!board) return;
    if (!board->GetOfflineEarning(Payer(), OfflineEarningGettingType::Usual)) {
        Engine::Log::Error(Description() + ": Can't get usual bonus", this);
        return;
    }
    // Set only after a success, so a collection that failed from a scene button is tried again
    // when the window hides.
    collected = true;
}

} // namespace Qorv
