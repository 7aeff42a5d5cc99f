#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/items/IUIItem.h"
#include "ui/pages/Window.h"

#include <string>
#include <vector>

namespace Qorv {
class DataLong;
class ReferenceRewardPlace;
class ReferenceRewardStats;
} // namespace Qorv

namespace Qorv::MABBEX {

class PlayerMabbex;

/// The result page of a round: one ItemTopRating row per band in the round manager's ranking
/// order, the win or lose sound, the player's win counters, and the own band's rewards paid once
/// (the single reward) or twice after a rewarded ad (the double reward); then Message::ToHangar
/// [rewarded] takes the player back to the base.
///
/// Every showing starts afresh: the rows, the own band, its two rewards and `rewarded` are taken
/// from that showing's list of bands only, so a showing without the own band (the continue
/// offer's timeout) pays nothing and never pays an earlier round again. A first place counts
/// one win per round (per own band), however often the page shows it. A double reward asked for
/// with no ad ready is refused with the warning and leaves `rewarded` false: it counts as watched
/// only once the ad has been watched. While on screen the window hears no message, SetPage
/// included: only its buttons take it off.
///
/// Designer fields after Window's: "playersTopPlacer", "buttonDoubleReward", "buttonSingleReward",
/// "getRewardText" (may be absent), "winSound", "loseSound" (-1: none), "dataWinDailyId"
/// ("longs.wins.daily"), "dataWinsId" ("longs.wins").
class WindowResult : public UI::Window {
public:
    /// The translation keys of the double-reward caption and of the missing-ad warning, and how
    /// long that warning stays.
    static constexpr const char* ExtraRewardKey = "c_get_extra_reward_caption";
    static constexpr const char* NoVideoKey = "warning_text_no_video";
    static constexpr int NoVideoSeconds = 2;

    Engine::Ref<Engine::UI::RectTransform> playersTopPlacer;
    Engine::Ref<Engine::UI::Button> buttonDoubleReward;
    Engine::Ref<Engine::UI::Button> buttonSingleReward;
    Engine::Ref<Engine::UI::Text> getRewardText;
    /// Played for a place of 1 to 3, and for a lower place.
    int winSound = -1;
    int loseSound = -1;
    std::string dataWinDailyId = "longs.wins.daily";
    std::string dataWinsId = "longs.wins";

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, playersTopPlacer);
        QORV_FIELD(v, buttonDoubleReward);
        QORV_FIELD(v, buttonSingleReward);
        QORV_FIELD(v, getRewardText);
        QORV_FIELD(v, winSound);
        QORV_FIELD(v, loseSound);
        QORV_FIELD(v, dataWinDailyId);
        QORV_FIELD(v, dataWinsId);
    }

    std::string Description() const override { return "[WindowResult] " + Name(); }
    /// Hidden, the window reacts as every window does; on screen it ignores every message.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// The base, then a fresh showing: the first list of bands among the parameters and UpdateTop.
    void AfterShow(const MessageParameters& parameters) override;
    /// The rows made again for the bands; the own band's rewards taken, the sound played and a
    /// first place counted (once per round).
    void UpdateTop();
    /// Pays what is still due of the own band's statistics and place rewards (once each, without
    /// an ad), sends Message::ToHangar [rewarded] to the page router, then the base close.
    void Close(float timeout) override;
    /// Asks for the rewarded ad that doubles the reward; with no ad ready, the warning.
    void OnDoubleRewardClick();
    /// The rewarded ad's outcome: watched, the place reward once more and Close; else the warning.
    void OnCompleteReward(bool result);
    /// The missing-ad warning: Message::ShowWarning [translation of NoVideoKey, 2].
    void ShowMessageUnabailable();

    PlayerMabbex* OurPlayer() const { return ourPlayer.Get(); }
    bool Rewarded() const { return rewarded; }
    /// The rows of the current showing, in ranking order.
    std::vector<UI::IUIItem*> Members() const;

protected:
    void OnCreated() override;

private:
    // The stored counter of the id, looked up once and kept.
    DataLong* Counter(Engine::Ref<DataLong>& cache, const std::string& id);
    void CountWin(PlayerMabbex& own);

    Engine::Ref<DataLong> dataWinsDaily;
    Engine::Ref<DataLong> dataWins;
    std::vector<Engine::Ref<PlayerMabbex>> players;
    std::vector<Engine::Ref<UI::IUIItem>> members;
    Engine::Ref<PlayerMabbex> ourPlayer;
    bool rewarded = false;
    Engine::Ref<ReferenceRewardStats> reward;
    Engine::Ref<ReferenceRewardPlace> rewardPlace;
    // Whether this showing's rewards have been paid (by Close, once).
    bool paid = false;
    // The own band whose first place was counted: its round counts no second win.
    Engine::Ref<PlayerMabbex> winCountedFor;
};

} // namespace Qorv::MABBEX
