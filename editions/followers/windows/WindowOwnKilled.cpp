/*
 * Shows the player's defeat and settles the band's rewards when the window closes, not when it
 * opens. AfterShow stores both bands and marks the rewards unpaid, and UpdateData writes the
 * place, the killer and the amounts. Close pays through TakeRewards and only then leaves the
 * round. TakeRewards keeps no window state, so WindowDeathContinue uses it too when its countdown
 * ends.
 */
#include "editions/followers/windows/WindowOwnKilled.h"

#include "core/bus/Message.h"
#include "core/registry/ExtensionsBase.h"
#include "data/rewards/ReferenceRewardPlace.h"
#include "data/rewards/ReferenceRewardStats.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "flow/parts/FlowWindowParts.h"

namespace Qorv::MABBEX {

void WindowOwnKilled::OnCreated() {
    Window::OnCreated();
    const Engine::Ref<WindowOwnKilled> self(this);
    // The button goes through Close, so pressing it also pays.
    FlowWindows::OnPressed(okButton.Get(), [self] {
        if (WindowOwnKilled* window = self.Get()) window->Close(-1.0f);
    });
}

void WindowOwnKilled::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    ownDataUnit.Reset(ExtensionMethods::Get<PlayerMabbex*>(parameters, 0));
    killerDataMember.Reset(ExtensionMethods::Get<PlayerMabbex*>(parameters, 1));
    // Armed anew at each showing, and only when there is a band to pay.
    unpaid = ownDataUnit.Get() != nullptr;
    UpdateData();
}

void WindowOwnKilled::UpdateData() {
    PlayerMabbex* own = ownDataUnit.Get();
    PlayerMabbex* killer = killerDataMember.Get();
    // Without the own band the widgets keep what they had, and Close has nothing to pay.
    if (!own) {
        Engine::Log::Error("The own band is missing: nothing to show", this);
        return;
    }
    IPayer* payer = Payer();
    if (Engine::UI::Text* text = topPositionText.Get()) text->SetText(std::to_string(own->Position()));
    // A death without a killer is allowed; the name and the coloured image are then left as they
    // are.
    if (killer) {
        if (Engine::UI::Text* text = killerNickNameText.Get()) {
            text->SetText(killer->Nick());
            text->SetColor(killer->Color());
        }
        if (Engine::UI::Image* image = coloredImage.Get()) image->SetColor(killer->Color());
    }
    if (Engine::UI::Text* text = rewardAmountText.Get()) {
        ReferenceRewardPlace* place = own->RewardPlace();
        // A missing reward empties the text, so no amount from an earlier showing remains. The
        // money text below does the same.
        text->SetText(place ? place->GetAmountString(payer) : std::string());
    }
    if (Engine::UI::Text* text = moneyAmountText.Get()) {
        ReferenceRewardStats* stats = own->Reward();
        text->SetText(stats ? stats->GetAmountString(payer) : std::string());
    }
}

// Either reward may be missing and is then skipped. Final comes last, after both have been taken,
// and runs even when there was none. Nothing here guards against a second call: the callers do,
// with unpaid here and by clearing ownDataUnit in WindowDeathContinue.
void WindowOwnKilled::TakeRewards(PlayerMabbex& band, IPayer* payer) {
    if (ReferenceRewardStats* stats = band.Reward()) stats->Get(payer, false, {});
    if (ReferenceRewardPlace* place = band.RewardPlace()) place->Get(payer, false, {});
    band.Final(false);
}

void WindowOwnKilled::Close(float timeout) {
    // Paid before the round is left: leaving destroys the player's band.
    if (PlayerMabbex* own = ownDataUnit.Get(); own && unpaid) {
        // Cleared before the payment, so that a Close that comes in during it, or any later one,
        // cannot pay twice.
        unpaid = false;
        TakeRewards(*own, Payer());
    }
    // Sent at each close, with or without a band, and before the base handles the timeout.
    ExtensionsBase::Reaction(StaticType::UI, Message::ToHangar, {});
    Window::Close(timeout);
}

} // namespace Qorv::MABBEX
