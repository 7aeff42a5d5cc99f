#pragma once

#include "editions/shooter/ItemRows.h"
#include "editions/shooter/battle/windows/IItemFrag.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

#include <string>
#include <vector>

namespace Qorv::UI {

/// The frag strip of the battle's frag ladder: the level ("iLevel" translated, then the number)
/// and one ItemFrag mark per frag the level needs, under `grid`. Message::RankUp [int level, int
/// frags] builds the strip again, all marks off; Message::FragUp [int n] switches mark n - 1 on (a
/// mark past the strip is logged and ignored). When initialised, and when it shows for a battle
/// whose rank service is not the one it was built for, it shows level 0 with the frags the battle
/// rank service's current level needs.
///
/// Designer fields after the window's: "grid", "level".
class WindowBattleRankSystem : public Window {
public:
    Engine::Ref<Engine::UI::RectTransform> grid;
    Engine::Ref<Engine::UI::Text> level;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, grid);
        QORV_FIELD(v, level);
    }

    void Initialize() override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    void Show(bool show, const MessageParameters& parameters) override;

    /// Makes the strip of a level: its text and `frags` marks, all off.
    void Build(int levelNumber, int frags);
    /// Switches mark index on; an index outside the strip is logged.
    void On(int index);
    /// The marks, in order.
    std::vector<IItemFrag*> Items() const;

private:
    // Level 0 of the battle rank service there is now, remembered as the strip's own.
    void BuildForLadder();

    ItemRows items;
    Engine::Ref<Engine::Object> ladderOf;
};

} // namespace Qorv::UI
