#pragma once

#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/RateUsHelperZindle.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv {
class DataLong;
class DataResource;
class DataTowerZindle;
}

namespace Qorv::ZINDLE {

/// The base screen of the tower-building edition: starts a round (ToBattle through the page
/// router) and builds the next grade of the tower dataTowerId with gold. It shows the next
/// grade's cost while the gold covers it, else the gold still missing, and nothing once every
/// grade is built; it follows every change of the tower and the gold. On UpdateDaily it asks for
/// the daily bonus page [DailyBonus, Base] when today's bonus has not been collected; an
/// UpdateDaily heard while the menu is not shown (the daily bonus sends it once the profile has
/// loaded, under the loading screen) is answered a frame after the menu's next show.
///
/// Designer fields after Window's: "gameStart", "buildButton", "buildInCaptionPlacer",
/// "buildInAmountText", "buildCostAmountText", "dataTowerId" ("towers.main"), "goldResourceID"
/// ("resources.gold"), "dailyDatesBeforeId" ("longs.daily.days"), "rateUsHelper".
class WindowMainMenuFribboZindle : public UI::Window {
public:
    Engine::Ref<Engine::UI::Button> gameStart;
    Engine::Ref<Engine::UI::Button> buildButton;
    Engine::Ref<Engine::SceneObject> buildInCaptionPlacer;
    Engine::Ref<Engine::UI::Text> buildInAmountText;
    Engine::Ref<Engine::UI::Text> buildCostAmountText;
    std::string dataTowerId = "towers.main";
    std::string goldResourceID = "resources.gold";
    std::string dailyDatesBeforeId = "longs.daily.days";
    UI::RateUsHelperZindle rateUsHelper;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, gameStart);
        QORV_FIELD(v, buildButton);
        QORV_FIELD(v, buildInCaptionPlacer);
        QORV_FIELD(v, buildInAmountText);
        QORV_FIELD(v, buildCostAmountText);
        QORV_FIELD(v, dataTowerId);
        QORV_FIELD(v, goldResourceID);
        QORV_FIELD(v, dailyDatesBeforeId);
        QORV_FIELD(v, rateUsHelper);
    }

    std::string Description() const override { return "[WindowMainMenuFribboZindle] " + Name(); }
    void AfterShow(const MessageParameters& parameters) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// ToBattle without parameters to the page router's subscribers.
    void OnStartGameClick();
    /// Builds the next grade with the profile as payer.
    void OnBuildClick();
    /// Shows the build state (see the class).
    void UpdateData();

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    // Asks for the daily bonus page when today's bonus has not been collected.
    void CheckDaily();
    static Engine::Routine CheckDailyLater(Engine::Ref<WindowMainMenuFribboZindle> self);

    bool dailyCheckPending = false;
    Engine::Ref<DataResource> dataGold;
    Engine::Ref<DataTowerZindle> dataTower;
    Engine::Connection goldWatch;
    Engine::Connection towerWatch;
};

} // namespace Qorv::ZINDLE
