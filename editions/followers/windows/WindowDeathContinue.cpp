/*
 * Runs a countdown against a rewarded ad, and whichever finishes first decides the round.
 * AfterShow keeps the own band and starts Wait. When the time is up, TimeOut pays that band and
 * asks for the result page; a watched ad leads to OnPayed, which drops the band unpaid and asks
 * for the battle. Both ways clear ownDataUnit, so the band is paid at most once per showing.
 */
#include "editions/followers/windows/WindowDeathContinue.h"

#include "core/bus/Message.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/Page.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/windows/WindowOwnKilled.h"
#include "engine/Log.h"
#include "flow/parts/FlowWindowParts.h"

namespace Qorv::MABBEX {

void WindowDeathContinue::OnCreated() {
    Window::OnCreated();
    const Engine::Ref<WindowDeathContinue> self(this);
    FlowWindows::OnPressed(showADSButton.Get(), [self] {
        if (WindowDeathContinue* window = self.Get()) window->OnADSClick();
    });
}

void WindowDeathContinue::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    ownDataUnit.Reset(ExtensionMethods::Get<PlayerMabbex*>(parameters, 0));
    UpdateData();
}

void WindowDeathContinue::AfterHide(const MessageParameters& parameters) {
    wait.Stop();
    Window::AfterHide(parameters);
}

void WindowDeathContinue::UpdateData() {
    if (!priceADS) return;
    // A second Wait would lower the same counter twice a second.
    wait.Stop();
    counter = showTime;
    wait = StartRoutine(Wait(Engine::Ref<WindowDeathContinue>(this)));
}

// Each round waits a second, then writes the counter and lowers it. From 9 the text reads 9 after
// the first second and 1 after the ninth, when TimeOut runs at once. A showTime of 0 or less still
// lasts one second.
Engine::Routine WindowDeathContinue::Wait(Engine::Ref<WindowDeathContinue> self) {
    while (true) {
        WindowDeathContinue* window = self.Get();
        if (!window) co_return;
        Engine::Log::Error("Death continue counter before " + std::to_string(window->counter), window);
        co_await Engine::WaitSeconds{1.0};
        // Fetched again because the window can go away during the wait.
        window = self.Get();
        if (!window) co_return;
        const int shown = window->counter;
        Engine::Log::Error("Death continue counter after " + std::to_string(shown), window);
        if (Engine::UI::Text* text = window->timeText.Get()) text->SetText(std::to_string(shown));
        --window->counter;
        if (shown <= 1) {
            window->TimeOut();
            co_return;
        }
    }
}

void WindowDeathContinue::TimeOut() {
    // The round ends here for the own band: the result page is opened without bands and pays nothing.
    if (PlayerMabbex* own = ownDataUnit.Get()) {
        // Let go of before the payment, so that a repeated call finds no band to pay.
        ownDataUnit.Reset();
        WindowOwnKilled::TakeRewards(*own, Payer());
    }
    Close(-1.0f);
    // Asked for after Close, which makes its own request for pageOnClose, so that the result page
    // is the later of the two.
    ExtensionsBase::Reaction(StaticType::UI, Message::RequestPage, MessageParameters(Page::Result));
}

void WindowDeathContinue::OnADSClick() {
    if (!priceADS) return;
    // The outcome can arrive after the window is gone; the reference then turns it into nothing.
    const Engine::Ref<WindowDeathContinue> self(this);
    priceADS->Pay(Payer(), [self](bool result) {
        if (WindowDeathContinue* window = self.Get()) window->OnPayed(result);
    });
}

void WindowDeathContinue::OnPayed(bool result) {
    // Without a watched ad the band and the counter stay untouched, so TimeOut can still pay.
    if (!result) return;
    // The round goes on: the own band's result is not paid.
    ownDataUnit.Reset();
    ExtensionsBase::Reaction(StaticType::UI, Message::RequestPage, MessageParameters(Page::Battle));
    ExtensionsBase::Reaction(StaticType::UI, Message::ToBattle, {});
}

// Drops the caller's timeout, so a delayed close cannot be had from this window.
void WindowDeathContinue::Close(float) { Window::Close(-1.0f); }

} // namespace Qorv::MABBEX
