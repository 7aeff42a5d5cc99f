/*
 * Turns a score into decimal text, finding the team's text through its Ref at each call.
 */
#include "editions/shooter/battle/hud/TeamScore.h"

#include <string>

namespace Qorv::UI {

void TeamScore::SetScore(int score) const {
    if (Engine::UI::Text* shown = text.Get()) shown->SetText(std::to_string(score));
}

} // namespace Qorv::UI
