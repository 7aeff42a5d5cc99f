#pragma once

#include "core/bus/MessageParameters.h"
#include "data/prices/ReferencePriceAds.h"
#include "data/requirements/RequirementTimeResource.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv {

class DataLong;
class DataResource;
class DataRoulette;

/// The end-of-round window (the result page): a spin of the fortune wheel when the gold covers its
/// price (else the gold still missing), a free chest on a cooldown with its countdown, the
/// leaderboard and the way back to the base screen; every "longs.adsonendbattle"-th hide shows an
/// interstitial (an interval of 0 shows none).
///
/// Taking the chest opens the chest page [ChestOpen, Result, this window]; the cooldown restarts
/// when the chest window has paid its coins (ChestPaid), so a quit while it opens loses nothing.
///
/// Designer fields after Window's: "shareButton", "playButton", "getGiftButton",
/// "rollFortuneButton", "getBonusCaptionPlace", "getBonusButtonPlace", "timeAmountText",
/// "prizeAmountText", "prizeInCaptionPlace", "winPrizeCaptionPlace", "rouleteButtonPlace",
/// "amountContainerPlace", "resourceGoldId" ("resources.gold"), "dataRouleteId" ("roulettes.main"),
/// "dataLongADSShowConterId" ("longs.adsonendbattle"), "dataLongEndGameCountId"
/// ("longs.endbattlecount"), "requirementChest" (no chest without its timeResource), "priceADS".
class WindowDeathZindle : public UI::Window {
public:
    Engine::Ref<Engine::UI::Button> shareButton;
    Engine::Ref<Engine::UI::Button> playButton;
    Engine::Ref<Engine::UI::Button> getGiftButton;
    Engine::Ref<Engine::UI::Button> rollFortuneButton;
    Engine::Ref<Engine::SceneObject> getBonusCaptionPlace;
    Engine::Ref<Engine::SceneObject> getBonusButtonPlace;
    Engine::Ref<Engine::UI::Text> timeAmountText;
    Engine::Ref<Engine::UI::Text> prizeAmountText;
    Engine::Ref<Engine::SceneObject> prizeInCaptionPlace;
    Engine::Ref<Engine::SceneObject> winPrizeCaptionPlace;
    Engine::Ref<Engine::SceneObject> rouleteButtonPlace;
    Engine::Ref<Engine::SceneObject> amountContainerPlace;
    std::string resourceGoldId = "resources.gold";
    std::string dataRouleteId = "roulettes.main";
    std::string dataLongADSShowConterId = "longs.adsonendbattle";
    std::string dataLongEndGameCountId = "longs.endbattlecount";
    RequirementTimeResource requirementChest;
    ReferencePriceAds priceADS;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, shareButton);
        QORV_FIELD(v, playButton);
        QORV_FIELD(v, getGiftButton);
        QORV_FIELD(v, rollFortuneButton);
        QORV_FIELD(v, getBonusCaptionPlace);
        QORV_FIELD(v, getBonusButtonPlace);
        QORV_FIELD(v, timeAmountText);
        QORV_FIELD(v, prizeAmountText);
        QORV_FIELD(v, prizeInCaptionPlace);
        QORV_FIELD(v, winPrizeCaptionPlace);
        QORV_FIELD(v, rouleteButtonPlace);
        QORV_FIELD(v, amountContainerPlace);
        QORV_FIELD(v, resourceGoldId);
        QORV_FIELD(v, dataRouleteId);
        QORV_FIELD(v, dataLongADSShowConterId);
        QORV_FIELD(v, dataLongEndGameCountId);
        QORV_FIELD(v, requirementChest);
        QORV_FIELD(v, priceADS);
    }

    std::string Description() const override { return "[WindowDeathZindle] " + Name(); }
    void AfterShow(const MessageParameters& parameters) override;
    void AfterHide(const MessageParameters& parameters) override;

    /// The wheel page [Roulette, Result] when the spin can be paid; otherwise nothing.
    void OnRollFortune();
    /// With a chest whose cooldown has run out: closes at once and asks for the chest page.
    void OnGetGift();
    /// RequestLeaderboard to the window's subscribers.
    void OnShare();
    /// ToHangar to the page router's subscribers.
    void OnPlay();
    /// The chest's coins are paid: its cooldown restarts.
    void ChestPaid();
    /// Whether there is a chest (its cooldown names a time resource).
    bool HasChest() const { return !requirementChest.TimeResource().empty(); }
    /// Shows the wheel and chest state (see the class).
    void UpdateData();
    /// Writes the countdown and, while time is left and the window is active, keeps it running once
    /// a second until the chest can be taken.
    void UpdateTimer();
    /// Counts the hide and shows the interstitial on every interval-th one.
    void ShowADS();

protected:
    void OnCreated() override;

private:
    void WriteTimeLeft();
    static Engine::Routine OnTimeoutUpdate(Engine::Ref<WindowDeathZindle> self);

    Engine::Ref<DataRoulette> dataRoulette;
    Engine::Ref<DataResource> dataGold;
    Engine::Ref<DataLong> adsInterval;
    Engine::Ref<DataLong> endGameCount;
    Engine::Connection rouletteWatch;
    Engine::Connection goldWatch;
    Engine::RoutineHandle timer;
};

} // namespace Qorv
