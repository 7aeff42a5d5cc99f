/*
 * Shows the bands of a finished round and hands the player's rewards out. AfterShow stores the
 * bands, and UpdateTop builds the rows, picks out the player's band with its two rewards and
 * clears the payment flags. The single button goes straight to Close; the double button first
 * starts the statistics reward with a callback, and only a successful result leads on to Close.
 * Close announces the return to the hangar and then hides the window.
 */
#include "editions/followers/base/WindowResult.h"

#include "core/bus/Message.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/text/ExtensionMethodsText.h"
#include "data/player/DataLong.h"
#include "data/rewards/ReferenceRewardPlace.h"
#include "data/rewards/ReferenceRewardStats.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "engine/Log.h"
#include "flow/parts/FlowWindowParts.h"
#include "ui/UISound.h"

namespace Qorv::MABBEX {

void WindowResult::OnCreated() {
    Window::OnCreated();
    const Engine::Ref<WindowResult> self(this);
    FlowWindows::OnPressed(buttonSingleReward.Get(), [self] {
        if (WindowResult* window = self.Get()) window->Close(-1.0f);
    });
    FlowWindows::OnPressed(buttonDoubleReward.Get(), [self] {
        if (WindowResult* window = self.Get()) window->OnDoubleRewardClick();
    });
    if (Engine::UI::Text* text = getRewardText.Get()) text->SetText(ExtensionMethods::Translate(ExtraRewardKey));
}

void WindowResult::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    // While shown, the window ignores every message, so it leaves the screen through Close and not
    // through a page change.
    if (OnScreen()) return;
    Window::Reaction(message, parameters);
}

void WindowResult::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    players.clear();
    for (PlayerMabbex* band : ExtensionMethods::Get<std::vector<PlayerMabbex*>>(parameters, 0)) players.emplace_back(band);
    UpdateTop();
}

std::vector<UI::IUIItem*> WindowResult::Members() const {
    std::vector<UI::IUIItem*> out;
    // Rows that have been destroyed since they were made are left out, so the result can be
    // shorter than the stored list.
    for (const auto& member : members)
        if (UI::IUIItem* item = member.Get()) out.push_back(item);
    return out;
}

void WindowResult::UpdateTop() {
    // The old rows go first, so showing the window again does not stack a second list under the
    // first.
    FlowWindows::DestroyItems(members);
    ourPlayer.Reset(nullptr);
    reward.Reset(nullptr);
    rewardPlace.Reset(nullptr);
    // Both flags start afresh with each showing; without this, a window used for a second round
    // would pay nothing on Close.
    rewarded = false;
    paid = false;
    Engine::SceneObject* placer = playersTopPlacer.Get() ? playersTopPlacer.Get()->Owner() : nullptr;
    for (size_t i = 0; i < players.size(); ++i) {
        PlayerMabbex* band = players[i].Get();
        // A band that is gone gets no row, but the index still advances: if the first of three is
        // gone, the others are still passed 2 and 3.
        if (!band) continue;
        if (band->IsMine()) {
            ourPlayer.Reset(band);
            reward.Reset(band->Reward());
            rewardPlace.Reset(band->RewardPlace());
        }
        FlowWindows::CreateItem(members, UIItemType::ItemTopRating, placer, {band, static_cast<int>(i) + 1}, *this,
                                "playersTopPlacer");
    }
    PlayerMabbex* own = ourPlayer.Get();
    if (!own) return;
    const int position = own->Position();
    // Places 1 to 3 play the win sound and place 4 or lower the lose sound, but only the first
    // place goes on to be counted as a win.
    if (position > 3) {
        UI::PlaySound(loseSound);
        return;
    }
    UI::PlaySound(winSound);
    if (position <= 1) CountWin(*own);
}

DataLong* WindowResult::Counter(Engine::Ref<DataLong>& cache, const std::string& id) {
    // A found counter is kept for later calls; a failed lookup leaves the cache empty, so the next
    // call searches again.
    if (!cache) cache.Reset(ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, id));
    if (!cache) Engine::Log::Error(Description() + ": no stored counter " + id, this);
    return cache.Get();
}

void WindowResult::CountWin(PlayerMabbex& own) {
    // Showing the result again for the same band must not count its win twice. UpdateTop leaves
    // this mark alone for that reason.
    if (winCountedFor.Get() == &own) return;
    winCountedFor.Reset(&own);
    if (DataLong* daily = Counter(dataWinsDaily, dataWinDailyId)) daily->Increment(1);
    if (DataLong* wins = Counter(dataWins, dataWinsId)) wins->Increment(1);
}

void WindowResult::Close(float timeout) {
    if (!paid) {
        // Set before the payouts, so that a second Close, even one made from inside them, does not
        // pay again.
        paid = true;
        IPayer* payer = Payer();
        if (ReferenceRewardStats* stats = reward.Get()) stats->Get(payer, false, {});
        else Engine::Log::Error("OUR PLAYER IS NULL", this);
        if (ReferenceRewardPlace* place = rewardPlace.Get()) place->Get(payer, false, {});
        else Engine::Log::Error("OUR PLAYER IS NULL", this);
    }
    // The flag is true only after OnCompleteReward has received a success, so it must be set
    // before Close runs.
    Event(Qorv::Message::ToHangar, {rewarded});
    // On screen the window hears no SetPage, so it takes itself off before asking for its page.
    Show(false, {});
    Window::Close(timeout);
}

void WindowResult::OnDoubleRewardClick() {
    ReferenceRewardStats* stats = reward.Get();
    if (!stats) {
        Engine::Log::Error("OUR PLAYER IS NULL", this);
        return;
    }
    const Engine::Ref<WindowResult> self(this);
    // The returned value says only whether the request started; the outcome comes later through
    // the callback, which may outlive the window.
    const bool started = stats->Get(Payer(), true, [self](bool result) {
        if (WindowResult* window = self.Get()) window->OnCompleteReward(result);
    });
    // No ad ready, or its cooldown runs: refused, and not counted as asked for.
    if (!started) ShowMessageUnabailable();
}

void WindowResult::OnCompleteReward(bool result) {
    // A failed result leaves the window open and unpaid, so the player can still take the single
    // reward.
    if (!result) {
        ShowMessageUnabailable();
        return;
    }
    rewarded = true;
    if (ReferenceRewardPlace* place = rewardPlace.Get(); place && !paid) place->Get(Payer(), false, {});
    Close(-1.0f);
}

void WindowResult::ShowMessageUnabailable() {
    Event(Qorv::Message::ShowWarning, {ExtensionMethods::Translate(NoVideoKey), NoVideoSeconds});
}

} // namespace Qorv::MABBEX
