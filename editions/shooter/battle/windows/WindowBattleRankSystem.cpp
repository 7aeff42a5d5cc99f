/*
 * Rebuilds and lights the row of frag marks from the ladder's messages. The strip remembers which
 * rank service it was built for, and Show compares that with the present one to notice a new
 * battle. Marks are addressed by their position in the row, so Build, Items and On all depend on
 * the order of creation.
 */
#include "editions/shooter/battle/windows/WindowBattleRankSystem.h"

#include "action/match/contracts/IBattleRankSystem.h"
#include "core/contracts/ILocalization.h"
#include "core/text/ExtensionMethodsText.h"
#include "editions/shooter/ShooterService.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv::UI {

void WindowBattleRankSystem::Initialize() {
    Window::Initialize();
    BuildForLadder();
}

void WindowBattleRankSystem::Show(bool show, const MessageParameters& parameters) {
    // Every battle has its own rank service: the last battle's strip does not carry over.
    if (show) {
        auto* ladder = ShooterService<IBattleRankSystem>(Qorv::StaticType::BattleRankSystem);
        // Both sides are compared as Engine::Object, the type the reference holds. With no rank
        // service the old strip stays.
        if (ladder && dynamic_cast<Engine::Object*>(ladder) != ladderOf.Get()) BuildForLadder();
    }
    Window::Show(show, parameters);
}

void WindowBattleRankSystem::BuildForLadder() {
    auto* ladder = ShooterService<IBattleRankSystem>(Qorv::StaticType::BattleRankSystem);
    ladderOf.Reset(dynamic_cast<Engine::Object*>(ladder));
    // Without a service the strip gets its level text and no marks.
    Build(0, ladder ? ladder->GetData() : 0);
}

void WindowBattleRankSystem::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    Window::Reaction(message, parameters);
    if (message == Qorv::Message::FragUp) {
        // Frags count from 1 and marks from 0: FragUp with 1 lights index 0, and a 0 becomes -1,
        // which On logs and ignores.
        On(ExtensionMethods::Get<int>(parameters, 0) - 1);
    } else if (message == Qorv::Message::RankUp) {
        // The player's rank system sends RankUp with its rank instead: only the ladder's two numbers
        // rebuild the strip.
        if (!parameters.FindValue(&ParameterDetail::TypeOf<int>, 1)) return;
        Build(ExtensionMethods::Get<int>(parameters, 0), ExtensionMethods::Get<int>(parameters, 1));
    }
}

void WindowBattleRankSystem::Build(int levelNumber, int frags) {
    if (Engine::UI::Text* text = level.Get())
        text->SetText(ExtensionMethods::Format("{0} {1}", ExtensionMethods::Translate("iLevel"), levelNumber));
    // The old marks must go before new ones are made, or index 0 would still be a mark of the
    // previous level.
    items.Clear();
    Engine::SceneObject* root = grid.Get() ? grid.Get()->Owner() : Owner();
    for (int i = 0; i < frags; ++i)
        if (auto* mark = dynamic_cast<IItemFrag*>(items.Create(UIItemType::ItemFrag, root, {}))) mark->On(false);
}

void WindowBattleRankSystem::On(int index) {
    const std::vector<IItemFrag*> marks = Items();
    if (index >= 0 && index < static_cast<int>(marks.size())) {
        marks[static_cast<size_t>(index)]->On(true);
        return;
    }
    Engine::Log::Error(ExtensionMethods::Format("{0} to more frags! {1}/{2}", Owner()->Name(), marks.size(), index), this);
}

// Rows that are not frag marks are skipped, so an index counts marks and not rows.
std::vector<IItemFrag*> WindowBattleRankSystem::Items() const {
    std::vector<IItemFrag*> out;
    for (IUIItem* item : items.Items())
        if (auto* mark = dynamic_cast<IItemFrag*>(item)) out.push_back(mark);
    return out;
}

} // namespace Qorv::UI
