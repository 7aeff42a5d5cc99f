/*
 * Drives the result table from two messages: BattleTime only writes the clock text, while Result
 * fills, shows or hides the table. The field context remembers why the table was last shown and
 * decides whether the table key may change or close it. Each showing rebuilds the player rows from
 * the rules service, so they are a snapshot of that moment. The statistic rows change only when a
 * Result brings the list.
 */
#include "editions/shooter/battle/WindowResult.h"

#include "action/match/contracts/IGameRules.h"
#include "action/match/contracts/TeamNet.h"
#include "action/units/contracts/INetPlayer.h"
#include "core/contracts/ILocalization.h"
#include "core/registry/ExtensionsBase.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/types/BattleResult.h"
#include "editions/shooter/ShooterService.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

#include <sstream>

namespace Qorv::UI {

namespace {

// Shortest text of the rounded value: 25, 0.25, 12.35.
std::string Number(float value) {
    std::ostringstream out;
    // A stream's default format drops trailing zeros, so 0.25 does not come out as 0.250000 as
    // with std::to_string.
    out << ExtensionMethods::Round(value, 2);
    return out.str();
}

std::string Postfix(StatisticParameter parameter) {
    if (parameter == StatisticParameter::Accuracy) return "%";
    if (parameter == StatisticParameter::Credits) return "$";
    return std::string();
}

void SetActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

std::string WindowResult::Description() const { return "[Window Result] " + Name(); }

void WindowResult::OnDestroyed() {
    Engine::Log::Info(Name() + " OnDestroy", this);
    Window::OnDestroyed();
}

void WindowResult::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message == Qorv::Message::BattleTime) {
        if (Engine::UI::Text* text = battleTimer.Get()) text->SetText(ExtensionMethods::Get<std::string>(parameters, 0));
        return;
    }
    if (message != Qorv::Message::Result) return;
    const bool shown = ExtensionMethods::Get<bool>(parameters, 0);
    const ResultContext asked = ExtensionMethods::Get<ResultContext>(parameters, 0);
    if (!shown) {
        // The key was released over a result or death table: context still names that table, so it
        // stays open.
        if (context != ResultContext::TabPressed && asked == ResultContext::TabPressed) return;
        Hide();
        return;
    }
    Engine::Log::Warning(Description() + ": Reaction on " + ExtensionMethods::Format("{0}", message) +
                             " with parameters " + ExtensionMethods::ToStringDebug(parameters),
                         this);
    // Done before the table is shown, and for any context. A Result without the list leaves the
    // title and the statistic rows as they are.
    if (parameters.FindValue(&ParameterDetail::TypeOf<std::vector<StatisticItem>>, 0))
        InitStats(ExtensionMethods::Get<BattleResult>(parameters, 0),
                  ExtensionMethods::Get<std::vector<StatisticItem>>(parameters, 0));
    switch (asked) {
    case ResultContext::CalculatedResult:
        context = asked;
        ShowRespawn(false);
        ShowForResult();
        break;
    case ResultContext::PlayerDead:
        context = asked;
        ShowRespawn(true);
        ShowForResult();
        break;
    case ResultContext::TabPressed:
        // The key held over a result or death table changes nothing.
        if (OnScreen() && context != ResultContext::TabPressed) break;
        // Reached when the window is off screen too, even if context still holds an earlier
        // result: Hide does not reset it, hence the OnScreen test above.
        context = asked;
        ShowRespawn(false);
        SetDefaultResultTable();
        InitPlayers();
        Show(true, {});
        break;
    default: break;
    }
}

void WindowResult::ShowRespawn(bool shown) {
    if (Engine::UI::Button* button = respawnButton.Get()) SetActive(button->Owner(), shown);
}

void WindowResult::ShowForResult() {
    InitPlayers();
    SetDefaultResultTable();
    Show(true, {});
    // Sent here and not in the TabPressed case, which leaves the cursor as it is.
    Event(Qorv::Message::LockCursor, {false});
}

void WindowResult::Hide() {
    Show(false, {});
    Event(Qorv::Message::LockCursor, {true});
}

void WindowResult::SetDefaultResultTable() {
    SetActive(playerResultTable.Get(), false);
    SetActive(teamResultTable.Get(), true);
}

template <class T>
T* WindowResult::TeamEntry(const std::vector<Engine::Ref<T>>& list, int team, const char* what) const {
    // The range is tested before the list is indexed, so a negative team or one past the end gives
    // nullptr, just as an unset reference does.
    T* entry = team >= 0 && team < static_cast<int>(list.size()) ? list[team].Get() : nullptr;
    if (!entry) Engine::Log::Error(Description() + ": no " + what + " for team " + std::to_string(team), this);
    return entry;
}

void WindowResult::InitPlayers() {
    auto* rules = ShooterService<IGameRules>(Qorv::StaticType::GameRules);
    const size_t teamCount = rules ? rules->Teams().size() : 0;
    Engine::Log::Info("Teams: " + std::to_string(teamCount) + "; Roots: " + std::to_string(teamRoots.size()), this);
    // Cleared before the test for the rules, so without a rules service the table is left empty
    // instead of showing old rows.
    instantiated.Clear();
    if (!rules) return;
    for (const auto& [team, record] : rules->Teams()) {
        // A team without players needs neither root nor score text, so a missing one is not logged
        // for it.
        if (record.Players.empty()) continue;
        // The place starts at 0 again for each team, as each root stacks its own rows: with rows
        // 40 high, a team's third player stands at y = -80.
        if (Engine::UI::RectTransform* root = TeamEntry(teamRoots, team, "root"))
            for (size_t i = 0; i < record.Players.size(); ++i)
                instantiated.Create(UIItemType::ItemTeamPlayer, root->Owner(),
                                    {static_cast<int>(i), record.Players[i].Get()});
        if (Engine::UI::Text* score = TeamEntry(teamScores, team, "score text"))
            score->SetText(std::to_string(record.Score));
    }
}

void WindowResult::InitStats(BattleResult result, const std::vector<StatisticItem>& statistics) {
    // Built once, on the first statistics, from the designer's list. If two rows have the same
    // parameter, the later one takes the place.
    if (map.empty())
        for (const auto& row : stats)
            if (ItemResult* item = row.Get()) map[item->parameter] = row;
    // Every row is reset first, so a parameter absent from this list shows "-" and not the value
    // of an earlier battle.
    for (auto& [parameter, row] : map)
        if (ItemResult* item = row.Get()) item->Set("-");
    if (Engine::UI::Text* title = titleText.Get())
        title->SetText(ExtensionMethods::Translate("i" + ExtensionMethods::Format("{0}", result)));
    for (const StatisticItem& statistic : statistics) {
        auto found = map.find(statistic.parameter);
        // A statistic that has no row in the window, or whose row is gone, is passed over
        // silently.
        if (found == map.end() || !found->second) continue;
        // An Accuracy of 45.678 is shown as "45.68%", Credits of 120 as "120$", and a parameter
        // without a postfix as the bare number.
        found->second.Get()->Set(Number(statistic.Value()) +
                                 Postfix(statistic.parameter));
    }
}

} // namespace Qorv::UI
