/*
 * Plays the opening of a chest and pays its gold. AfterShow resets the picture and button and
 * stores the amount, the sender and the page to return to; OnOpen then starts one controlling
 * routine. That routine runs the sprite animation beside itself, hands the gold to the coins
 * receiver and requests the return page about 3.4 s after the press at the earliest.
 */
#include "editions/minor/tower/WindowOpenChest.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "core/registry/StaticType.h"
#include "editions/minor/tower/CoinsReceiverZindle.h"
#include "editions/minor/tower/TowerParts.h"
#include "editions/minor/tower/WindowDeathZindle.h"
#include "engine/Log.h"
#include "flow/parts/FlowWindowParts.h"

namespace Qorv::MABBEX {

void WindowOpenChest::OnCreated() {
    Window::OnCreated();
    if (Engine::UI::Button* button = openChestButton.Get()) {
        const Engine::Ref<WindowOpenChest> self(this);
        button->OnClick().AddListener([self] {
            if (WindowOpenChest* window = self.Get()) Engine::Log::Info("OnTweenOpenChestButton", window);
        });
        FlowWindows::OnPressed(button, [self] {
            if (WindowOpenChest* window = self.Get()) window->OnOpen();
        });
    }
}

void WindowOpenChest::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    // Parameter 0 is read both as an amount here and as the sending window below. An amount of 0
    // leaves goldAmount as it was.
    if (const int32_t amount = ExtensionMethods::Get<int32_t>(parameters, 0); amount != 0) goldAmount = amount;
    TowerParts::SetActive(Crown.Get(), true);
    if (Engine::UI::Image* image = chestImage.Get(); image && !chestOpenSprites.empty())
        image->SetSprite(chestOpenSprites.front());
    TowerParts::SetActive(openChestButton.Get() ? openChestButton->Owner() : nullptr, true);
    if (const Page back = ExtensionMethods::Get<Page>(parameters, 1); back != Page::None) pageOnClose = back;
    sender.Reset(ExtensionMethods::Get<WindowDeathZindle*>(parameters, 0));
}

void WindowOpenChest::OnOpen() {
    // A second press during the opening must not start another payout.
    if (Opening()) return;
    TowerParts::SetActive(openChestButton.Get() ? openChestButton->Owner() : nullptr, false);
    opening = StartRoutine(GiftGiverCotroller(Engine::Ref<WindowOpenChest>(this)));
}

Engine::Routine WindowOpenChest::GiftGiverCotroller(Engine::Ref<WindowOpenChest> self) {
    if (WindowOpenChest* window = self.Get()) window->Event(Qorv::Message::AchieveIncrement, {int32_t{8}});
    co_await Engine::WaitSeconds{0.3};
    WindowOpenChest* window = self.Get();
    if (!window) co_return;
    window->Event(Qorv::Message::SoundRequest, {int32_t{15}});
    // A routine of its own, so the sprites change while this one goes on to the coins.
    window->StartRoutine(ChestOpener(self));
    co_await Engine::WaitSeconds{0.1};
    window = self.Get();
    if (!window) co_return;
    if (Engine::ParticleSystem* coins = window->Coins.Get()) coins->Play();
    TowerParts::SetActive(window->Crown.Get(), false);
    Engine::RoutineHandle giver;
    if (CoinsReceiverZindle* coins = CoinsReceiverZindle::Find()) {
        // The cooldown restarts once the last coin is paid, even when the page has changed by then.
        const Engine::Ref<WindowDeathZindle> death = window->sender;
        // The callback keeps its own Ref to the sender, because this window may be gone, or its
        // sender reset, before the last coin is paid.
        giver = coins->Give(window->goldAmount, {int32_t{1}, false, true}, [death] {
            if (WindowDeathZindle* sender = death.Get()) sender->ChestPaid();
        });
    } else {
        // The sequence still runs on without a receiver, so the player is not left on this page.
        Engine::Log::Error(window->Description() + ": there is no coins receiver; the chest pays nothing", window);
    }
    co_await Engine::WaitSeconds{3.0};
    // A large chest takes longer than the opening: the page goes back once every coin is sent.
    if (giver.IsRunning()) co_await Engine::WaitFor{giver};
    window = self.Get();
    if (!window) co_return;
    window->sender.Reset();
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage, {window->pageOnClose});
}

// Starts at frame 1 because AfterShow has already set sprite 0. Five sprites give four changes,
// 0.04 s apart; with none or one it ends at once.
Engine::Routine WindowOpenChest::ChestOpener(Engine::Ref<WindowOpenChest> self) {
    for (size_t frame = 1;; ++frame) {
        WindowOpenChest* window = self.Get();
        if (!window || frame >= window->chestOpenSprites.size()) co_return;
        co_await Engine::WaitSeconds{0.04};
        // The window and the list size are checked again after the wait, as either may have
        // changed meanwhile.
        window = self.Get();
        if (!window || frame >= window->chestOpenSprites.size()) co_return;
        if (Engine::UI::Image* image = window->chestImage.Get()) image->SetSprite(window->chestOpenSprites[frame]);
    }
}

} // namespace Qorv::MABBEX
