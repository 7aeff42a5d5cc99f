#pragma once

#include "core/types/BattleResult.h"
#include "core/types/ResultContext.h"
#include "core/types/StatisticItem.h"
#include "core/types/StatisticParameter.h"
#include "editions/shooter/ItemRows.h"
#include "editions/shooter/battle/ItemResult.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

#include <map>
#include <string>
#include <vector>

namespace Qorv::UI {

/// The battle's result table: one ItemTeamPlayer row per player under the root of its team, each
/// team's score, the respawn button, the remaining battle time and the statistic rows.
///
/// Result [true, ResultContext]: CalculatedResult and PlayerDead show the table (the respawn button
/// only for a death) and unlock the cursor (LockCursor [false]); TabPressed shows the live table
/// without touching the cursor. Result [false, context] hides it and locks the cursor again, except
/// that releasing the table key (TabPressed) never closes a result or death table. A Result that
/// carries the statistics list (from the statistics service) fills the title ("i" + BattleResult,
/// translated) and the statistic rows: "-" first, then each item's value to two decimals with the
/// statistic's postfix. BattleTime [text] shows the remaining time. A team number without a root
/// or score text logs one line and its rows or score are skipped.
///
/// Designer fields after the window's: "instantiator", "playerResultTable", "teamResultTable",
/// "timer", "titleText", "battleTimer", "respawnButton", "timeRemain", "stats", "teamRoots",
/// "teamScores", "context".
class WindowResult : public Window {
public:
    Engine::Ref<Engine::SceneObject> instantiator;
    Engine::Ref<Engine::SceneObject> playerResultTable;
    Engine::Ref<Engine::SceneObject> teamResultTable;
    Engine::Ref<Engine::UI::Text> timer;
    Engine::Ref<Engine::UI::Text> titleText;
    Engine::Ref<Engine::UI::Text> battleTimer;
    Engine::Ref<Engine::UI::Button> respawnButton;
    Engine::Ref<Engine::UI::Slider> timeRemain;
    std::vector<Engine::Ref<ItemResult>> stats;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> teamRoots;
    std::vector<Engine::Ref<Engine::UI::Text>> teamScores;
    ResultContext context = ResultContext::CalculatedResult;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, instantiator);
        QORV_FIELD(v, playerResultTable);
        QORV_FIELD(v, teamResultTable);
        QORV_FIELD(v, timer);
        QORV_FIELD(v, titleText);
        QORV_FIELD(v, battleTimer);
        QORV_FIELD(v, respawnButton);
        QORV_FIELD(v, timeRemain);
        QORV_FIELD(v, stats);
        QORV_FIELD(v, teamRoots);
        QORV_FIELD(v, teamScores);
        QORV_FIELD(v, context);
    }

    std::string Description() const override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Destroys the shown player rows and makes them again from the rules service's teams.
    void InitPlayers();
    void SetDefaultResultTable();
    void InitStats(BattleResult result, const std::vector<StatisticItem>& statistics);
    void Hide();

    /// The player rows shown, in the order they were made.
    std::vector<IUIItem*> Rows() const { return instantiated.Items(); }

protected:
    void OnDestroyed() override;

private:
    void ShowForResult();
    void ShowRespawn(bool shown);
    /// The entry of list at team, or nullptr with one error line.
    template <class T>
    T* TeamEntry(const std::vector<Engine::Ref<T>>& list, int team, const char* what) const;

    std::map<StatisticParameter, Engine::Ref<ItemResult>> map;
    ItemRows instantiated;
};

} // namespace Qorv::UI
